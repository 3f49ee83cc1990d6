#include "net/PriceProcessor.h"

#include "profile/Profile.h"

namespace bd {

FileTicks PriceProcessor::GetSaleMinutes() {
    if (!Profile::current) return FileTicks::zero();
    return Profile::current->saleEndTime - FileTime::Now();
}

} // namespace bd
