#include "map/windows/Gui_RecordsPanel.h"

namespace bd {

void Gui_RecordsPanel::OnGetRecords(const std::vector<std::shared_ptr<EnemyInfo>>* /*gamers*/, int /*place*/,
                                    bool /*allRecords*/) {}

} // namespace bd
