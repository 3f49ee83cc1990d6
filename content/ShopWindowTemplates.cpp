/*
 * Builds the shop and offer windows (gold, lives, stars, single bonuses, bundles) and two rising
 * "+N" effects in code, and registers them as templates. Small helpers draw pictures and put
 * together recurring parts such as badges, price buttons and bonus icons; the window builders
 * place these by fixed rectangles. Texts, prices and counts that depend on the game are left
 * empty. Pictures are held in Resources under "Art/Shop/", so the windows share them.
 * Gui_SellBundles refers to the two effects by template name, which ties it to the strings in
 * Register.
 */
#include "content/ShopWindowTemplates.h"

#include "content/GameSkin.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMapScroller.h"
#include "level/AddLifeNum.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_NoLifes.h"
#include "profile/shop/Gui_NoStars.h"
#include "profile/shop/Gui_SellBonus.h"
#include "profile/shop/Gui_SellBundles.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <memory>
#include <string>

namespace bd {

namespace {

using namespace kit;

// Text colour of the gold amounts in Gui_BuyGold and of the prices in the life and star offers.
constexpr Color kGold{0.85f, 0.55f, 0.05f, 1};
// The layer of the effects drawn over the GUI.

TextStyle Style(int fontSize, TextAnchor anchor, Color color, FontStyle fontStyle = FontStyle::Normal) {
    // Fields not set here keep the defaults of TextStyle.
    TextStyle s;
    s.fontSize = fontSize;
    s.textAnchor = anchor;
    s.textColor = color;
    s.fontStyle = fontStyle;
    return s;
}

// A thin brown line between the rows.
TexturePtr Separator() {
    // Gui_BuyGold and Gui_SellBundles both ask for this picture; the second finds the one the
    // first registered.
    constexpr const char* kName = "Art/Shop/Separator";
    if (TexturePtr held = Resources::Load<Texture>(kName)) return held;
    Image img(64, 4, Image::Pack(Color{0.55f, 0.38f, 0.2f, 0.6f}));
    // Only the top row is light, which gives the brown line a lit upper edge.
    for (int x = 0; x < 64; ++x)
        img.at(x, 0) = Image::Pack(Color{1, 0.95f, 0.85f, 0.5f});
    auto t = std::make_shared<Texture>(kName, img);
    Resources::Register<Texture>(kName, t);
    return t;
}

// A picture drawn once and registered under "Art/Shop/<name>".
TexturePtr ShopArt(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    // The prefix keeps these names apart from other art. Each picture needs a name of its own,
    // because a held picture is found by name and not by what `draw` would paint.
    return DrawnPicture("Art/Shop/" + name, w, h, draw);
}

// The discount badge: a white rosette with a rim, tinted by the size of the discount.
TexturePtr BadgeArt() {
    return ShopArt("Badge", 96, 48, [](Painter& p) {
        // The dark shape shows as an even rim of 3: the white one is inset by 3 and its corner
        // radius is smaller by the same 3. The white middle is what lets a tint show in its own
        // colour.
        p.FillRoundRect(Rect(0, 0, 96, 48), 22, Color{0.35f, 0.35f, 0.35f, 1});
        p.FillRoundRect(Rect(3, 3, 90, 42), 19, Color{1, 1, 1, 1});
        p.FillRoundRect(Rect(8, 6, 80, 12), 6, Color{1, 1, 1, 0.6f});
    });
}

// An opened padlock: the shackle swung up and aside.
TexturePtr OpenLockArt() {
    return ShopArt("OpenLock", 64, 64, [](Painter& p) {
        const Color metal{0.75f, 0.7f, 0.6f, 1};
        p.Ring(Vec2{44, 20}, 12, 5, metal);
        p.FillRoundRect(Rect(26, 18, 40, 14), 0, Color{0, 0, 0, 0});
        // Painted after the shackle, so the body covers the ring's lower left part. The ring
        // reaches past the body's right edge at x = 50 and hangs free there, which makes the lock
        // read as open.
        p.FillRoundRect(Rect(10, 28, 40, 32), 6, Color{0.85f, 0.65f, 0.2f, 1});
        p.FillCircle(Vec2{30, 42}, 4, Color{0.3f, 0.2f, 0.05f, 1});
    });
}

// A golden key.
TexturePtr KeyArt() {
    return ShopArt("Key", 48, 48, [](Painter& p) {
        const Color gold{0.98f, 0.78f, 0.2f, 1}, dark{0.55f, 0.35f, 0.05f, 1};
        p.Ring(Vec2{14, 14}, 9, 5, gold);
        p.Line(Vec2{20, 20}, Vec2{42, 42}, 5, gold);
        // The two teeth run at right angles to the shaft, which goes diagonally from (20, 20) to
        // (42, 42).
        p.Line(Vec2{34, 34}, Vec2{28, 40}, 4, gold);
        p.Line(Vec2{40, 40}, Vec2{35, 45}, 4, gold);
        // The outline's radius is the bow's 9 plus half of its thickness of 5.
        p.Ring(Vec2{14, 14}, 11.5f, 1, dark);
    });
}

// A sender without a picture: a grey head and shoulders.
TexturePtr DefaultAvatarArt() {
    return ShopArt("DefaultAvatar", 64, 64, [](Painter& p) {
        p.FillRoundRect(Rect(0, 0, 64, 64), 8, Color{0.6f, 0.7f, 0.8f, 1});
        p.FillCircle(Vec2{32, 24}, 12, Color{0.95f, 0.95f, 0.97f, 1});
        // The shoulders reach down to y = 70 in a picture 64 high, so the lower part is cut off
        // and the figure runs out of the picture like a portrait.
        p.FillRoundRect(Rect(12, 40, 40, 30), 14, Color{0.95f, 0.95f, 0.97f, 1});
    });
}

// The frame around a sender's picture.
TexturePtr AvatarFrameArt() {
    return ShopArt("AvatarFrame", 72, 72, [](Painter& p) {
        // Only the outline is painted; the middle stays transparent so that the sender's picture
        // shows through.
        p.StrokeRoundRect(Rect(1, 1, 70, 70), 10, 4, Color{0.85f, 0.6f, 0.15f, 1});
    });
}

// Two friends side by side.
TexturePtr FriendsArt() {
    return ShopArt("Friends", 80, 80, [](Painter& p) {
        const Color a{0.3f, 0.55f, 0.9f, 1}, b{0.25f, 0.7f, 0.35f, 1};
        p.FillCircle(Vec2{28, 26}, 11, a);
        p.FillRoundRect(Rect(12, 40, 32, 30), 12, a);
        // The second friend is painted later and covers the first where the shoulders overlap,
        // from x = 36 to 44.
        p.FillCircle(Vec2{52, 30}, 11, b);
        p.FillRoundRect(Rect(36, 44, 32, 28), 12, b);
    });
}

// The background of a bonus icon and of its count.
TexturePtr IconFoneArt() {
    // As large as the icon part in BonusIcon, so it is shown there at its own size.
    return ShopArt("IconFone", 80, 80, [](Painter& p) {
        p.FillRoundRect(Rect(0, 0, 80, 80), 14, Color{0.45f, 0.3f, 0.15f, 0.85f});
        p.FillRoundRect(Rect(4, 4, 72, 72), 11, Color{0.98f, 0.93f, 0.8f, 1});
    });
}

// Has the 40 x 30 size that BonusIcon gives the count, for the same reason.
TexturePtr CountFoneArt() {
    return ShopArt("CountFone", 40, 30, [](Painter& p) {
        p.FillRoundRect(Rect(0, 0, 40, 30), 12, Color{0.55f, 0.12f, 0.1f, 1});
    });
}

// One rectangle places the whole badge: the discount text lies on the picture and the sale line
// hangs 24 high below it. For Rect(548, 60, 64, 32) the sale line is at (548, 92), still 64 wide.
// Leave that space free or switch the line off, as Gui_SellBundles does.
GUISkidaIcon Badge(Rect rect) {
    GUISkidaIcon badge;
    badge.icon = Icon(rect, BadgeArt());
    badge.label = Label(rect, "", 20, TextAnchor::MiddleCenter, kText);
    badge.label.style.fontStyle = FontStyle::Bold;
    badge.saleLabel = Label(Rect(rect.x, rect.y + rect.height, rect.width, 24), "TXT_SALE", 16,
                            TextAnchor::MiddleCenter, kWarning);
    return badge;
}

// Sets up one pattern row for the scrolling list; the row rectangles count from the row's own
// corner. Icon, gold count, price and button end at y = 88, within the 96 of a record. The text,
// the timer and the extra lives reach down to y = 166, so a row that shows them needs more height.
GameObject* BuyGold() {
    GameObject* go = GameObject::Create(Gui_BuyGold::kTemplate);
    auto* w = Window<Gui_BuyGold>(go, Rect(0, 0, 760, 640), "BUY_GOLD_HEADER");
    // The client area is 712 x 592.
    w->adsLabel = Label(Rect(0, 30, 712, 30), "BUY_GOLD_ADS", 18);
    // The list ends at 66 + 520 = 586, just inside the client area's 592.
    w->scroller.scrollRect = Rect(0, 66, 712, 520);
    w->scroller.oneRecordSize = 96;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0.2f;
    w->rowIconRect = Rect(30, 16, 64, 64);
    w->rowGoldCountRect = Rect(104, 8, 170, 80);
    w->rowPriceRect = Rect(280, 8, 180, 80);
    w->rowTxtRect = Rect(104, 92, 380, 36);
    w->timerRect = Rect(104, 126, 380, 40);
    w->rowButtonRect = Rect(486, 16, 200, 64);
    // Begins at 94 and is 3 thick, so it lies on the border between a record of 96 and the next
    // one.
    w->separatorRect = Rect(10, 94, 692, 3);
    w->actionAndroidAddY = 100;
    w->iconTexture = Art::Texture("Gui/GoldIcon");
    w->separatorTexture = Separator();
    w->goldCountStyle = Style(34, TextAnchor::MiddleLeft, kGold, FontStyle::Bold);
    w->priceStyle = Style(28, TextAnchor::MiddleCenter, kInk);
    w->txtStyle = Style(20, TextAnchor::MiddleLeft, kWarning, FontStyle::Bold);
    w->timerStyle = Style(26, TextAnchor::MiddleLeft, kInk, FontStyle::Bold);
    // Has the size of rowButtonRect, which gives the place in the row; the two sizes go together.
    w->buyButton = Button(Rect(0, 0, 200, 64), "BUY");
    w->specPlusLabel = Label(Rect(486, 92, 110, 36), "BUY_GOLD_SPEC_PLUS", 16, TextAnchor::MiddleRight);
    w->lives10Icon = Icon(Rect(600, 118, 48, 44), Art::Texture("Icons/Heart"));
    w->livesDefLabel = Label(Rect(486, 128, 110, 36), "", 22, TextAnchor::MiddleRight);
    // The same rectangle as the heart, so the extended number is written on top of it.
    w->livesExtLabel = Label(Rect(600, 118, 48, 44), "", 20, TextAnchor::MiddleCenter, kText);
    // Both icons are centred in a button 200 wide: 68 + 32 = 100, and they take its full height of
    // 64.
    w->socialIcon = Icon(Rect(68, 0, 64, 64), Art::Texture("Icons/Star"));
    w->videoIcon = Icon(Rect(68, 0, 64, 64), Art::Texture("Icons/Play"));
    w->skidkaReference = Badge(Rect(0, 0, 72, 36));
    w->noPricesProgress = Spinner(go);
    w->noPricesProgress->rect = Rect(0, 260, 128, 128);
    return go;
}

// A rising "+N" that fades and removes itself, tinted `color`, with the picture `icon` beside it.
GameObject* AddFx(const char* name, Color color) {
    // The parent carries the movement and the child carries the text. The figure itself is not set
    // here.
    GameObject* go = GameObject::Create(name);
    GameObject* number = GameObject::Create("Number", &go->transform());
    auto* text = number->AddComponent<SpriteText>();
    text->size = 0.45f;
    text->topColor = Color{1, 1, 0.9f, 1};
    // Only the lower end of the letters' colour run takes `color`; the top stays almost white in
    // both effects, so they differ in their lower half.
    text->bottomColor = color;
    text->outline = true;
    text->outlineColor = Color{0.15f, 0.08f, 0.02f, 1};
    auto* fly = go->AddComponent<AddLifeNum>();
    // AddLifeNum reaches the text through this reference, so it has to be set along with the
    // child.
    fly->number = Ref<SpriteText>(text);
    fly->yMove = 0.8f;
    fly->time = 1.2f;
    return go;
}

// The look of a button's label with a gold coin left of the price.
GuiExButton PriceButton(Rect rect) {
    GuiExButton button = Button(rect, "");
    button.label.style.fontSize = 28;
    button.label.style.fontStyle = FontStyle::Bold;
    button.label.rect = Rect(44, 0, rect.width - 54, rect.height);
    button.icon = Icon(Rect(12, (rect.height - 36) * 0.5f, 36, 36), Art::Texture("Gui/GoldIcon"));
    return button;
}

// `pos` alone places the icon; the parts count from its corner, so moving it means changing one
// value. The count's plate sticks out of the 80 x 80 tile to (90, 86), which neighbours have to
// allow for.
GUIBundleIcon BonusIcon(Vec2 pos) {
    GUIBundleIcon icon;
    icon.pos = pos;
    icon.fone = Icon(Rect(0, 0, 80, 80), IconFoneArt());
    // Only the atlas is chosen here, not the picture in it.
    icon.spriteIcon.atlas = Resources::Load<SpriteAtlas>("Art/BonusIcons");
    icon.spriteIcon.rect = Rect(8, 8, 64, 64);
    icon.countFone = Icon(Rect(50, 56, 40, 30), CountFoneArt());
    icon.countLabel = Label(Rect(0, 0, 40, 30), "", 18, TextAnchor::MiddleCenter, kText);
    icon.countLabel.style.fontStyle = FontStyle::Bold;
    icon.bonusValue = Label(Rect(2, 2, 36, 24), "", 16, TextAnchor::MiddleCenter, kText);
    icon.bonusValue.style.fontStyle = FontStyle::Bold;
    icon.bonusValue.enableShadow = true;
    return icon;
}

// The client areas of the offers and shops start below their header.
constexpr int kHeaderSpace = 64;

// A kit offer's frame and text style; the windows place their own parts.
template <class T> T* OfferWindow(GameObject* go, Rect size, const std::string& header) {
    auto* w = Window<T>(go, size, header);
    w->labelStyle.fontSize = 22;
    w->labelStyle.textColor = kInk;
    w->labelStyle.textAnchor = TextAnchor::MiddleCenter;
    w->labelStyle.wordWrap = true;
    w->clientAreaOffset = RectOffset(-24, -24, -kHeaderSpace, -24);
    // The panels are drawn with the fone style; its piece over the whole window is shrunk to nothing.
    w->foneStyle = "box";
    // Taking off the full width and the full height leaves no area for that piece, whatever the
    // window's size.
    w->foneOffset = RectOffset(-static_cast<int>(size.width), 0, -static_cast<int>(size.height), 0);
    return w;
}

// Four templates share this layout and differ only in name, header and the text of the top line.
// Three panels of 140, each 8 apart, cover y = 50 to 486; the parts of each offer are placed by
// the panel they lie in.
GameObject* NoLifes(const char* name, const std::string& header, const std::string& text) {
    GameObject* go = GameObject::Create(name);
    // The client area is 612 x 500.
    auto* w = OfferWindow<Gui_NoLifes>(go, Rect(0, 0, 660, 588), header);
    w->label1Rect = Rect(0, 0, 612, 44);
    w->label1Id = text;
    w->foneRect1 = Rect(0, 50, 612, 140);
    w->foneRect2 = Rect(0, 198, 612, 140);
    w->foneRect3 = Rect(0, 346, 612, 140);
    // Refill: the heart, the wait text, the price and the button.
    w->iconRect = Rect(20, 80, 80, 80);
    w->icon = Art::Texture("Icons/Heart");
    w->label2Rect = Rect(110, 56, 280, 76);
    w->label2Id = "NO_LIFES_WAIT";
    w->moneyIcon = Art::Texture("Gui/GoldIcon");
    w->moneyIconRect = Rect(170, 138, 40, 40);
    w->priceStringRect = Rect(210, 138, 140, 40);
    w->priceStringStyle.fontSize = 30;
    w->priceStringStyle.fontStyle = FontStyle::Bold;
    w->priceStringStyle.textColor = kGold;
    w->priceStringStyle.textAnchor = TextAnchor::MiddleLeft;
    w->buttonRect = Rect(404, 88, 190, 64);
    w->buttonButLocId = "NO_LIFES_BUY";
    // Ends at x = 612, the client area's right edge, and overlaps the upper right corner of the
    // button.
    w->skidka = Badge(Rect(548, 60, 64, 32));
    // Extended lives: the cap before and after, the text and the button.
    w->lives10Icon = Icon(Rect(20, 228, 80, 80), Art::Texture("Icons/Heart"));
    w->livesExtLabel = Label(Rect(270, 284, 60, 40), "", 28, TextAnchor::MiddleLeft, kInk);
    w->livesExtLabel.style.fontStyle = FontStyle::Bold;
    w->lives10Label = Label(Rect(110, 204, 280, 76), "NO_LIFES_EXT_TEXT", 22);
    w->lives10Label.style.wordWrap = true;
    // The two caps stand close to the sign between them: this one ends at x = 220 and is aligned
    // right, numberRect fills 220 to 270, and livesExtLabel starts at 270 aligned left.
    w->livesDefLabel = Label(Rect(160, 284, 60, 40), "", 28, TextAnchor::MiddleRight, kInk);
    w->livesDefLabel.style.fontStyle = FontStyle::Bold;
    w->numberRect = Rect(220, 284, 50, 40);
    w->numberString = "\xE2\x86\x92";
    w->numberStyle.fontSize = 28;
    w->numberStyle.textAnchor = TextAnchor::MiddleCenter;
    w->numberStyle.textColor = kInk;
    w->lives10Btn = PriceButton(Rect(404, 236, 190, 64));
    w->extLifeSkidka = Badge(Rect(548, 208, 64, 32));
    // A free life for a video, or lives from friends.
    w->videoBtn = Button(Rect(404, 384, 190, 64), "VIDEO_WATCH");
    w->videoBtn.icon = Icon(Rect(10, 12, 40, 40), Art::Texture("Icons/Play"));
    w->videoBtn.label.rect = Rect(44, 0, 136, 64);
    // The video text stops at x = 390, before the button at 404. The friends' text is 480 wide and
    // would run under that button, so the two texts are meant as alternatives in the same panel.
    w->labelVideoRect = Rect(110, 356, 280, 120);
    w->labelVideoId = "NO_LIFES_VIDEO";
    w->friendsIcon = FriendsArt();
    w->friendsIconRect = Rect(20, 376, 80, 80);
    // Covers the friends' picture exactly, so the picture itself is the place to press.
    w->buttonHelpRect = Rect(20, 376, 80, 80);
    w->label4Rect = Rect(110, 356, 480, 120);
    w->label4Id = "NO_LIFES_FRIENDS";
    // A height of 0 leaves this line no room.
    w->label3Rect = Rect(0, 490, 612, 0);
    return go;
}

// The upper panel sells the stars for gold and the lower one collects keys from friends. The
// rectangles from lockIconRect to keyIconRect count from a key's own corner, while keysStartPos
// and xGap spread the keys.
GameObject* NoStars() {
    GameObject* go = GameObject::Create("Gui_NoStars");
    // The client area is 592 x 452.
    auto* w = OfferWindow<Gui_NoStars>(go, Rect(0, 0, 640, 540), "NO_STARS_HEADER");
    w->label1Rect = Rect(0, 0, 592, 56);
    w->label1Id = "NO_STARS_TEXT";
    w->foneRect1 = Rect(0, 62, 592, 130);
    w->foneRect2 = Rect(0, 200, 592, 190);
    w->iconRect = Rect(16, 86, 80, 80);
    w->icon = Art::Texture("Icons/Star");
    w->starsStringRect = Rect(100, 86, 160, 80);
    w->starsStringStyle.fontSize = 40;
    w->starsStringStyle.fontStyle = FontStyle::Bold;
    w->starsStringStyle.textColor = kInk;
    w->starsStringStyle.textAnchor = TextAnchor::MiddleLeft;
    w->noStarsColor = kWarning;
    w->okStarsColor = Color{0.15f, 0.55f, 0.1f, 1};
    w->moneyIcon = Art::Texture("Gui/GoldIcon");
    w->moneyIconRect = Rect(262, 106, 40, 40);
    w->priceStringRect = Rect(302, 106, 90, 40);
    w->priceStringStyle.fontSize = 30;
    w->priceStringStyle.fontStyle = FontStyle::Bold;
    w->priceStringStyle.textColor = kGold;
    w->priceStringStyle.textAnchor = TextAnchor::MiddleLeft;
    w->buttonRect = Rect(394, 94, 184, 64);
    w->buttonButLocId = "NO_STARS_BUY";
    w->skidka = Badge(Rect(530, 68, 64, 32));
    w->label4Rect = Rect(16, 204, 560, 40);
    w->label4Id = "NO_STARS_KEYS";
    w->keysStartPos = Vec2{24, 260};
    // A lock is 96 wide, so 14 stay free between two. Keys at x = 24, 134 and 244 end at 340,
    // before the button at 370; a fourth would run into it.
    w->xGap = 110;
    w->lockIconRect = Rect(0, 0, 96, 96);
    w->lockIcon = Art::Texture("Icons/Lock");
    w->openIcon = OpenLockArt();
    w->avatarRect = Rect(20, 20, 56, 56);
    w->defaultAvatar = DefaultAvatarArt();
    // Goes 4 beyond the avatar on every side, so the frame surrounds the picture instead of
    // covering it.
    w->ramkaAvatarRect = Rect(16, 16, 64, 64);
    w->ramkaAvatar = AvatarFrameArt();
    // Reaches 4 past the lock's lower right corner, which still fits into the gap of 14.
    w->keyIconRect = Rect(60, 60, 40, 40);
    w->keyIcon = KeyArt();
    w->buttonFriends = Button(Rect(370, 276, 208, 64), "NO_STARS_ASK");
    w->label3Rect = Rect(0, 396, 592, 56);
    return go;
}

GameObject* SellBonus() {
    GameObject* go = GameObject::Create("Gui_SellBonus");
    // The client area is 452 x 352.
    auto* w = Window<Gui_SellBonus>(go, Rect(0, 0, 500, 440), "SELL_BONUS_HEADER");
    w->clientAreaOffset = RectOffset(-24, -24, -kHeaderSpace, -24);
    // Centred by its tile: 186 + 40 = 226, half of the client area's 452. The button below has the
    // same middle, 136 + 90.
    w->bonusTopIcon = BonusIcon(Vec2{186, 6});
    w->desc = Label(Rect(10, 100, 432, 130), "", 22);
    w->desc.style.wordWrap = true;
    w->buyButon1 = PriceButton(Rect(136, 250, 180, 64));
    w->skidka = Badge(Rect(290, 236, 64, 32));
    return go;
}

// From top to bottom: the crystals and bonuses owned, then the scrolling list of bundles. The list
// takes its rows from referenceBundle, so a change to the pattern reaches the rows made from it.
GameObject* SellBundles() {
    GameObject* go = GameObject::Create("Gui_SellBundles");
    // The client area is 852 x 612.
    auto* w = Window<Gui_SellBundles>(go, Rect(0, 0, 900, 700), "SELL_BUNDLES_HEADER");
    w->clientAreaOffset = RectOffset(-24, -24, -kHeaderSpace, -24);
    w->crystalIcon = Icon(Rect(16, 6, 80, 80), Art::Texture("Icons/Crystal"));
    w->crystalCount = Label(Rect(104, 6, 240, 80), "", 40, TextAnchor::MiddleLeft, kInk);
    w->crystalCount.style.fontStyle = FontStyle::Bold;
    w->refBonusFone = Label(Rect(0, 0, 852, 92), "", 10);
    w->refBonusFone.text = " ";
    w->refBonusFone.style.baseStyle = "box";
    w->refBonusIcon = BonusIcon(Vec2{8, 4});
    // A bonus icon with its count plate is 90 wide, so a step of 94 leaves 4 between neighbours.
    w->nextBonusIconOffset = 94;
    // The effects rise from above an icon's middle; the offsets hold the client area's place too.
    w->bonusFxOffset = Vec2{24 + 40, kHeaderSpace + 10};
    w->crystalFxOffset = Vec2{24 + 40, kHeaderSpace + 10};
    // These strings must match the template names in Register.
    w->addBonusFX = "FX/FX_ShopAddBonus";
    w->addCrystalFX = "FX/FX_ShopAddCrystal";
    // Ends exactly at the client area's bottom, 100 + 512 = 612, and shows four records of 128.
    w->scroller.scrollRect = Rect(0, 100, 852, 512);
    w->scroller.oneRecordSize = 128;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0.2f;
    // A reference, not a copy: the lines below write into the window's own pattern row, whose
    // height has to stay equal to oneRecordSize.
    GuiBundle& row = w->referenceBundle;
    row.rect = Rect(0, 0, 852, 128);
    row.icons = {BonusIcon(Vec2{16, 38})};
    row.iconsZoneSize = Vec2{250, 110};
    row.minIconOffsetX = 60;
    // Lies over the zone of the bonus icons at the row's left. The description begins at x = 274,
    // to the right of both, and ends before the button at 662.
    row.crystalIcon = Icon(Rect(40, 24, 80, 80), Art::Texture("Icons/Crystal"));
    row.countLabel = Label(Rect(128, 24, 140, 80), "", 40, TextAnchor::MiddleLeft, kInk);
    row.countLabel.style.fontStyle = FontStyle::Bold;
    row.desc = Label(Rect(274, 4, 382, 120), "", 36, TextAnchor::MiddleLeft, kInk);
    row.piecesColor = kWarning;
    row.button = PriceButton(Rect(662, 32, 170, 64));
    row.skidka = Badge(Rect(790, 14, 64, 32));
    // The sale line would fall at y = 46 to 70, over the price button.
    row.skidka.enableSaleLabel = false;
    // Takes the last 3 of the row's 128.
    row.separatorIcon = Icon(Rect(10, 125, 832, 3), Separator());
    row.backlightFone = Label(Rect(0, 2, 852, 122), "", 10);
    // A white ground, so that the colour set next gives the highlight its tone; the low alpha
    // keeps the row readable through it.
    row.backlightFone.style.baseStyle = GameSkin::kFoneWhite;
    row.backlightFone.color = Color{1, 0.8f, 0.2f, 0.35f};
    row.backlightLabel = Label(Rect(652, 100, 190, 24), "", 16, TextAnchor::MiddleCenter, kWarning);
    row.backlightLabel.style.fontStyle = FontStyle::Bold;
    w->overGuiCamera = Ref<OverGUICamera>(EffectsCamera(go));
    return go;
}

} // namespace

// Registers a name only if it is still free, so a second call changes nothing. The lambdas bind
// arguments to shared builders: NoLifes serves four names and AddFx two. In each of them the
// registered name and the object's name are written separately and must be kept the same.
void ShopWindowTemplates::Register() {
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(Gui_BuyGold::kTemplate, BuyGold);
    add("Gui_NoLifes", [] { return NoLifes("Gui_NoLifes", "NO_LIFES_HEADER", "NO_LIFES_TEXT"); });
    add("Gui_NetNoLifes", [] { return NoLifes("Gui_NetNoLifes", "NO_LIFES_HEADER", "NO_LIFES_NET_TEXT"); });
    add("Gui_RestoreFullLifes",
        [] { return NoLifes("Gui_RestoreFullLifes", "RESTORE_LIFES_HEADER", "RESTORE_LIFES_TEXT"); });
    add("Gui_NetRestoreFullLifes",
        [] { return NoLifes("Gui_NetRestoreFullLifes", "RESTORE_LIFES_HEADER", "RESTORE_LIFES_NET_TEXT"); });
    add("Gui_NoStars", NoStars);
    add("Gui_SellBonus", SellBonus);
    add("Gui_SellBundles", SellBundles);
    // Orange for bonuses and blue for crystals; apart from the name this colour is the only
    // difference.
    add("FX/FX_ShopAddBonus", [] { return AddFx("FX/FX_ShopAddBonus", Color{1, 0.6f, 0.15f, 1}); });
    add("FX/FX_ShopAddCrystal", [] { return AddFx("FX/FX_ShopAddCrystal", Color{0.4f, 0.7f, 1, 1}); });
}

} // namespace bd
