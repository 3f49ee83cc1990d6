/*
 * Makes the look of the game's GUI: one skin, copied from the engine's default, whose basic
 * controls are restyled and to which named styles are added for windows, counters, hints, story
 * boxes and menus. Build does this in a single pass, and its order matters, since later styles
 * copy states from the button set up earlier or load pictures registered on the way. Pictures come
 * from the art by name or are painted on the spot and registered through MakeTexture. Get and Fone
 * each make their result on the first call and hand out the same object afterwards.
 */
#include "content/GameSkin.h"

#include "content/TemplateArt.h"
#include "content/art/AchievementArt.h"
#include "content/art/Art.h"
#include "content/art/GuiArt.h"
#include "content/art/Painter.h"
#include "content/art/TooltipArt.h"
#include "content/art/WidgetArt.h"
#include "engine/gui/GUISkin.h"
#include "engine/resources/Resources.h"

#include <string>

namespace bd {

namespace {

constexpr const char* kFont = "DejaVuSans";

// Registers the picture under its name as well as returning it, so code that knows only the name
// can load it too. The names used here come up once per run, because Build and Fone both run
// behind a static.
TexturePtr MakeTexture(const std::string& name, Image image) {
    auto t = std::make_shared<Texture>(name, std::move(image));
    Resources::Register<Texture>(name, t);
    return t;
}

// A green, glossy nine-slice button, lighter when hovered.
Image DrawPlayButton(bool hover) {
    Image img(96, 96, 0);
    Painter p(img);
    // Brightens only the green of the face. The largest channel stays in range when hovered: 0.85
    // x 1.15 = 0.98.
    const float k = hover ? 1.15f : 1.0f;
    // The dark base reaches down to y 95 and the face drawn over it ends at 90, so a strip shows
    // below and gives the button thickness.
    p.FillRoundRect(Rect(2, 5, 92, 90), 26, Color{0.05f, 0.2f, 0.05f, 0.6f});
    p.FillRoundRectGradient(Rect(2, 2, 92, 88), 26, Color{0.45f * k, 0.85f * k, 0.3f * k, 1},
                            Color{0.12f * k, 0.5f * k, 0.12f * k, 1});
    p.StrokeRoundRect(Rect(3, 3, 90, 86), 25, 3, Color{0.9f, 1, 0.75f, 0.9f});
    p.FillRoundRect(Rect(14, 8, 68, 22), 11, Color{1, 1, 1, 0.22f});
    return img;
}

std::shared_ptr<GUISkin> Build() {
    // The pictures below are asked for by name, so they have to exist first. Asking for them here
    // keeps the skin from depending on who calls Get and when.
    Art::Init();
    // Works on a copy, so the default skin keeps its own look, and a control not touched below
    // keeps the default's style, as the text field does.
    auto skin = std::make_shared<GUISkin>(*GUISkin::Default());
    skin->name = "GameSkin";
    const Color text{0.96f, 0.94f, 0.88f, 1};

    skin->window.normal.background = Art::Texture("Gui/Window");
    // Taken from the art's own constant, so the slices follow the picture. Where a border is
    // written as a number, as for the panel, it has to be changed by hand along with its picture.
    skin->window.border = {GuiArt::kWindowBorder, GuiArt::kWindowBorder, GuiArt::kWindowBorder,
                           GuiArt::kWindowBorder};
    skin->window.padding = {24, 24, 40, 24};

    skin->box.normal.background = Art::Texture("Gui/Panel");
    skin->box.border = {16, 16, 16, 16};
    skin->box.padding = {12, 12, 12, 12};

    skin->button.normal.background = Art::Texture("Gui/Button");
    skin->button.hover.background = Art::Texture("Gui/ButtonHover");
    skin->button.active.background = Art::Texture("Gui/ButtonPressed");
    // A button that is switched on looks pressed, or hovered while the pointer is over it. These
    // are copies, so the states above must have their pictures before this point.
    skin->button.onNormal = skin->button.active;
    skin->button.onHover = skin->button.hover;
    skin->button.onActive = skin->button.active;
    skin->button.border = {GuiArt::kButtonBorder, GuiArt::kButtonBorder, GuiArt::kButtonBorder,
                           GuiArt::kButtonBorder};
    skin->button.padding = {12, 12, 6, 6};
    skin->button.fontSize = 22;
    skin->button.normal.textColor = skin->button.hover.textColor = skin->button.active.textColor = text;

    skin->toggle.normal.background = skin->toggle.hover.background = skin->toggle.active.background =
        Art::Texture("Gui/ToggleOff");
    skin->toggle.onNormal.background = skin->toggle.onHover.background = skin->toggle.onActive.background =
        Art::Texture("Gui/ToggleOn");
    skin->label.normal.textColor = text;
    // Reaches these five controls only. A style made below from a bare name does not take the font
    // from them and has to set its own.
    for (GUIStyle* style : {&skin->box, &skin->button, &skin->toggle, &skin->label, &skin->window})
        style->font = kFont;
    // Keeps the caption's colour the same while the pointer is over the toggle or pressing it.
    skin->toggle.hover.textColor = skin->toggle.active.textColor = skin->toggle.normal.textColor;

    GUIStyle header(GameSkin::kHeaderFone);
    header.normal.background = Art::Texture("Gui/Panel");
    header.border = {16, 16, 16, 16};
    header.normal.textColor = text;
    skin->AddStyle(header);

    // Window headers: bold, centred on their line.
    GUIStyle title(GameSkin::kHeader);
    title.font = kFont;
    title.fontSize = 30;
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleCenter;
    title.normal.textColor = Color{0.36f, 0.2f, 0.08f, 1};
    title.padding = {8, 8, 4, 4};
    title.stretchWidth = false;
    skin->AddStyle(title);

    GUIStyle close(GameSkin::kButtonClose);
    close.normal.background = Art::Texture("Gui/Close");
    close.hover.background = Art::Texture("Gui/CloseHover");
    close.active.background = Art::Texture("Gui/ClosePressed");
    close.onNormal = close.active;
    skin->AddStyle(close);

    // A plain white fill, tinted by the GUI colour of whoever draws it.
    GUIStyle white(GameSkin::kFoneWhite);
    white.normal.background = Art::Texture("Gui/WhiteBox");
    white.border = {10, 10, 10, 10};
    skin->AddStyle(white);

    // The counter panels of gold and lives: background, amount, plus button.
    GUIStyle infoFone(GameSkin::kInfoPanelFone);
    infoFone.normal.background = Art::Texture("Gui/InfoPanel");
    infoFone.border = {WidgetArt::kPanelBorder, WidgetArt::kPanelBorder, WidgetArt::kPanelBorder,
                       WidgetArt::kPanelBorder};
    skin->AddStyle(infoFone);
    GUIStyle infoText(GameSkin::kInfoPanelText);
    infoText.font = kFont;
    infoText.fontSize = 24;
    infoText.fontStyle = FontStyle::Bold;
    infoText.alignment = TextAnchor::MiddleCenter;
    infoText.normal.textColor = text;
    skin->AddStyle(infoText);
    GUIStyle infoPlus(GameSkin::kInfoPanelPlus);
    infoPlus.normal.background = Art::Texture("Gui/Plus");
    infoPlus.hover.background = Art::Texture("Gui/PlusHover");
    infoPlus.active.background = Art::Texture("Gui/PlusPressed");
    skin->AddStyle(infoPlus);

    // Asked for by name, the empty style draws nothing.
    skin->AddStyle(GUIStyle(GUIStyle::none()));

    GUIStyle fill(GameSkin::kHeaderProgressFill);
    fill.normal.background = MakeTexture("Skin/HeaderFill", TemplateArt::DrawHeaderFill());
    fill.border = {10, 10, 10, 10};
    skin->AddStyle(fill);

    // The achievement windows' page arrows, white counter text and list scroll bar.
    AchievementArt::Register();
    // Each side gives one style and two pictures: "Left" makes the style "ButtonTriangleLeft" from
    // "TriangleLeft" and "TriangleLeftHover". The pictures are loaded by name, so this loop has to
    // stay below the registration of the achievement art.
    for (const char* side : {"Left", "Right"}) {
        GUIStyle arrow(std::string("ButtonTriangle") + side);
        arrow.normal.background = Resources::Load<Texture>(std::string("Art/Achievements/Triangle") + side);
        arrow.hover.background = arrow.active.background =
            Resources::Load<Texture>(std::string("Art/Achievements/Triangle") + side + "Hover");
        skin->AddStyle(arrow);
    }
    GUIStyle whiteText(GameSkin::kWhiteText);
    whiteText.font = kFont;
    whiteText.fontSize = 24;
    whiteText.alignment = TextAnchor::MiddleCenter;
    whiteText.normal.textColor = Color::White();
    skin->AddStyle(whiteText);
    GUIStyle bar(GameSkin::kVerticalScrollbar);
    bar.normal.background = Art::Texture("Gui/WhiteBox");
    bar.border = {10, 10, 10, 10};
    bar.fixedWidth = 16;
    bar.stretchWidth = false;
    skin->AddStyle(bar);
    // The hint bubble: a light box with dark text, and its arrow.
    GUIStyle tooltip(GameSkin::kTooltipBox);
    tooltip.normal.background = MakeTexture("Skin/TooltipBox", TooltipArt::DrawBox());
    tooltip.border = {TooltipArt::kBorder, TooltipArt::kBorder, TooltipArt::kBorder, TooltipArt::kBorder};
    skin->AddStyle(tooltip);
    GUIStyle tooltipText(GameSkin::kTooltipText);
    tooltipText.font = kFont;
    tooltipText.fontSize = 22;
    tooltipText.alignment = TextAnchor::UpperLeft;
    tooltipText.wordWrap = true;
    tooltipText.normal.textColor = Color{0.3f, 0.18f, 0.08f, 1};
    skin->AddStyle(tooltipText);
    // The result is not needed: the arrow has no style, and registering the picture under its name
    // is the whole purpose.
    MakeTexture(GameSkin::kTooltipArrow, TooltipArt::DrawArrow());
    // The name is built from the bar's, so the two stay paired if the constant changes. The fixed
    // width of 16 matches the bar's as well, which lets the thumb cover it from side to side.
    GUIStyle thumb(std::string(GameSkin::kVerticalScrollbar) + "thumb");
    thumb.normal.background = thumb.hover.background = thumb.active.background = Art::Texture("Gui/Button");
    thumb.border = {10, 10, 10, 10};
    thumb.fixedWidth = 16;
    skin->AddStyle(thumb);

    // The dark panels inside the level windows.
    GUIStyle foneDark("FoneDark");
    Image dark(48, 48, 0);
    // A temporary painter draws straight into the image, and it must be done before the image is
    // moved into the texture. The low alpha lets the window's paper show through as a darker
    // patch.
    Painter(dark).FillRoundRect(Rect(0, 0, 48, 48), 12, Color{0.25f, 0.14f, 0.06f, 0.28f});
    foneDark.normal.background = MakeTexture("Skin/FoneDark", std::move(dark));
    // Wider than the corner radius of 12, so the rounded corners are never stretched; the middle
    // 48 - 2 x 14 = 20 pixels take up the size.
    foneDark.border = {14, 14, 14, 14};
    skin->AddStyle(foneDark);
    // The main menu's Play button, the check boxes of the video settings, the menu's corner buttons.
    GUIStyle play("MMBtnPlay2");
    play.normal.background = MakeTexture("Skin/PlayButton", DrawPlayButton(false));
    play.hover.background = play.active.background =
        MakeTexture("Skin/PlayButtonHover", DrawPlayButton(true));
    // The face starts 2 pixels in and has corners of radius 26, so 28 is the least that keeps them
    // whole when the button is stretched.
    play.border = {28, 28, 28, 28};
    play.font = kFont;
    play.fontSize = 40;
    play.fontStyle = FontStyle::Bold;
    play.alignment = TextAnchor::MiddleCenter;
    play.normal.textColor = play.hover.textColor = play.active.textColor = text;
    skin->AddStyle(play);
    GUIStyle toggle("toggleMobile");
    toggle.normal.background = toggle.hover.background = toggle.active.background =
        Art::Texture("Gui/ToggleOff");
    toggle.onNormal.background = toggle.onHover.background = toggle.onActive.background =
        Art::Texture("Gui/ToggleOn");
    skin->AddStyle(toggle);
    GUIStyle right("ButtonRight");
    // Copies the button's states as they are now, text colour included, so this has to come after
    // the button is finished. Its padding, font and font size are not taken over.
    right.normal = skin->button.normal;
    right.hover = skin->button.hover;
    right.active = skin->button.active;
    right.border = skin->button.border;
    skin->AddStyle(right);
    // The story's text boxes, their texts and speaker names, and the comics' next arrow.
    GUIStyle boxed("BoxedComixText");
    Image parchment(64, 64, 0);
    Painter pp(parchment);
    pp.FillRoundRectGradient(Rect(0, 0, 64, 64), 14, Color{1, 0.97f, 0.86f, 1}, Color{0.95f, 0.88f, 0.7f, 1});
    pp.StrokeRoundRect(Rect(2, 2, 60, 60), 12, 3, Color{0.45f, 0.28f, 0.12f, 1});
    // Moving the image away ends its use here, and pp paints into that same image, so all painting
    // has to be done above this line.
    boxed.normal.background = MakeTexture("Skin/StoryBox", std::move(parchment));
    // Covers the rounded corners of radius 14 and the outline, which reaches only a few pixels in,
    // so neither is distorted in a wide box.
    boxed.border = {16, 16, 16, 16};
    boxed.padding = {20, 20, 14, 14};
    boxed.font = kFont;
    boxed.fontSize = 24;
    boxed.wordWrap = true;
    boxed.alignment = TextAnchor::MiddleCenter;
    boxed.normal.textColor = Color{0.3f, 0.18f, 0.08f, 1};
    skin->AddStyle(boxed);
    GUIStyle dialogText("DialogText");
    dialogText.font = kFont;
    dialogText.fontSize = 24;
    dialogText.wordWrap = true;
    dialogText.alignment = TextAnchor::MiddleLeft;
    dialogText.padding = {22, 22, 14, 14};
    dialogText.normal.textColor = Color{0.3f, 0.18f, 0.08f, 1};
    skin->AddStyle(dialogText);
    GUIStyle nick("DialogNick");
    nick.font = kFont;
    nick.fontSize = 26;
    nick.fontStyle = FontStyle::Bold;
    nick.alignment = TextAnchor::MiddleLeft;
    nick.normal.textColor = Color{1, 0.9f, 0.55f, 1};
    skin->AddStyle(nick);
    GUIStyle next("ButtonArrow");
    // Loads one of the achievement arrows, so it also depends on that art being registered
    // earlier. One picture serves all three states: the arrow does not react to the pointer.
    next.normal.background = next.hover.background = next.active.background =
        Resources::Load<Texture>("Art/Achievements/TriangleRight");
    skin->AddStyle(next);
    GUIStyle vertical("ButtonVertical");
    // Takes the same states and border as "ButtonRight", but names the font too.
    vertical.normal = skin->button.normal;
    vertical.hover = skin->button.hover;
    vertical.active = skin->button.active;
    vertical.border = skin->button.border;
    vertical.font = kFont;
    skin->AddStyle(vertical);
    GUIStyle crystals("vazelinStyle");
    crystals.font = kFont;
    crystals.fontSize = 24;
    crystals.alignment = TextAnchor::MiddleLeft;
    crystals.normal.textColor = Color{0.6f, 0.95f, 1, 1};
    skin->AddStyle(crystals);
    // The gamepad's button letter over the map's upgrade button.
    GUIStyle joyTip("UpgradeJoyBtip");
    joyTip.font = kFont;
    joyTip.fontSize = 40;
    joyTip.fontStyle = FontStyle::Bold;
    joyTip.alignment = TextAnchor::UpperRight;
    joyTip.normal.textColor = Color{0.35f, 0.6f, 1, 1};
    skin->AddStyle(joyTip);
    // The social friends list's search field: dark text on a light box, room for the search sign.
    GUIStyle vkField = skin->textField;
    // The copy still carries the text field's name, so it needs its own before it is added; the
    // skin's plain text field stays as it was.
    vkField.name = "vkField";
    vkField.font = kFont;
    vkField.fontSize = 20;
    vkField.alignment = TextAnchor::MiddleLeft;
    // The left 36 clears the search sign: in the friends list the 28 pixel icon starts 4 pixels
    // inside the field and ends at 32.
    vkField.padding = {36, 8, 4, 4};
    vkField.border = {10, 10, 10, 10};
    // Every one of these states needs the light box, or the field would fall back to the default
    // skin's picture when hovered or being typed in.
    for (GUIStyleState* state : {&vkField.normal, &vkField.hover, &vkField.active, &vkField.onNormal,
                                 &vkField.onHover, &vkField.onActive})
        state->background = Art::Texture("Gui/WhiteBox");
    vkField.normal.textColor = vkField.hover.textColor = vkField.active.textColor =
        vkField.onNormal.textColor = Color{0.3f, 0.18f, 0.08f, 1};
    skin->AddStyle(vkField);
    return skin;
}

} // namespace

std::shared_ptr<GUISkin> GameSkin::Get() {
    // Built on the first call and shared from then on, so a change made through the returned
    // pointer shows everywhere the skin is used. Nothing that Build runs may call Get, because
    // entering a static's initialisation again from within itself is undefined.
    static std::shared_ptr<GUISkin> skin = Build();
    return skin;
}

TexturePtr GameSkin::Fone() {
    // Separate from the skin, so asking for the backdrop does not build the styles. The static
    // keeps its own reference, which holds the texture until the program ends.
    static TexturePtr fone = MakeTexture("Skin/Fone", TemplateArt::DrawFone());
    return fone;
}

} // namespace bd
