/*
 * Draws a discount badge whose text and tint are set together by SetProcent. Draw uses the label's
 * text as the only sign of whether there is a discount, while the sale marker depends on its own
 * flag and can appear alone.
 */
#include "profile/shop/GUISkidaIcon.h"

#include <string_view>

namespace bd {

void GUISkidaIcon::Init() {
    label.Init();
    saleLabel.Init();
    UpdateStyles();
}

void GUISkidaIcon::UpdateStyles() {
    label.UpdateStyle();
    saleLabel.UpdateStyle();
}

void GUISkidaIcon::SetProcent(int procent, const std::string& formatStr) {
    if (procent <= 0) {
        label.text.clear();
        return;
    }
    std::string text = formatStr;
    const std::string value = std::to_string(procent);
    constexpr std::string_view kArg = "{0}";
    // The search resumes after the inserted number, so "-{0}%" with 54 becomes "-54%" and each {0}
    // is replaced once.
    for (size_t at = text.find(kArg); at != std::string::npos; at = text.find(kArg, at + value.size()))
        text.replace(at, kArg.size(), value);
    label.text = text;
    const float p = static_cast<float>(procent);
    // The larger limit is tested first and both limits are inclusive: with the default values 29
    // is small, 30 is big and 50 is very big.
    icon.color = p >= veryBigSaleValue ? veryBigSaleColor : p >= bigSaleValue ? bigSaleColor : smallSaleColor;
}

void GUISkidaIcon::Draw(float offsetX, float offsetY) {
    if (!label.text.empty()) {
        icon.Draw(offsetX, offsetY);
        label.Draw(offsetX, offsetY);
    }
    if (enableSaleLabel) saleLabel.Draw(offsetX, offsetY);
}

std::unique_ptr<GuiExBase> GUISkidaIcon::Clone() const {
    return std::make_unique<GUISkidaIcon>(Cloned());
}

GUISkidaIcon GUISkidaIcon::Cloned() const {
    GUISkidaIcon copy = *this;
    copy.label = label.Cloned();
    copy.saleLabel = saleLabel.Cloned();
    return copy;
}

} // namespace bd
