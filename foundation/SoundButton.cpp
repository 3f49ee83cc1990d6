/*
 * Passes a control's result straight through and plays a click on the way, staying silent while no
 * clip table is in use.
 */
#include "foundation/SoundButton.h"

#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"

namespace bd {

bool SoundButton::BtnSnd(bool value) {
    if (value && SoundDB::instance) SoundManager::Play(SoundDB::instance->buttonClick);
    return value;
}

bool SoundButton::CheckBoxSnd(bool value, bool old) {
    if (value != old && SoundDB::instance) SoundManager::Play(SoundDB::instance->checkBoxClick);
    return value;
}

} // namespace bd
