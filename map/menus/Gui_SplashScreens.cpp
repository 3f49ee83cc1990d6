/*
 * Plays a list of pictures, each faded in, held and faded out, then hands over to the main menu.
 * Start completes the list and shows the first entry; after that the end of each tween sequence,
 * or a click, calls NextScreen. Running out of pictures leads to Return, which ends the show once,
 * whoever calls it. The tweens write cur_color, and OnGUI reads it to draw the current picture
 * over a plain background.
 */
#include "map/menus/Gui_SplashScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/LocDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

// One shared white pixel, stretched over the screen and tinted through GUI::color.
const TexturePtr& White() {
    static const TexturePtr white = std::make_shared<Texture>("SplashWhite", Image(1, 1, 0xffffffffu));
    return white;
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The file's bytes under the assets folder; none, silently, when it is missing.
std::optional<std::vector<uint8_t>> ReadAssetBytes(const std::string& file_name, size_t maxBytes) {
    std::string why;
    auto bytes = Files::Assets().ReadBytes(Slashed(file_name), maxBytes, &why);
    if (!bytes && why != "missing") Log::Warning(file_name + ": " + why);
    return bytes;
}

} // namespace

TexturePtr Gui_SplashScreens::LoadTexture(const std::string& file_name) {
    const ImageLimits limits;
    auto bytes = ReadAssetBytes(file_name, limits.maxBytes);
    if (!bytes) return nullptr;
    std::string error;
    std::optional<Image> image = DecodeImage(*bytes, &error, limits);
    if (!image) {
        Log::Warning(file_name + ": " + error);
        return nullptr;
    }
    // Heights 50 and 32 pass, 49 does not; unlike a decoding error, this refusal is not logged.
    if (!IsAcceptedHeight(image->height)) return nullptr;
    return std::make_shared<Texture>(Slashed(file_name), std::move(*image));
}

TexturePtr Gui_SplashScreens::LoadTexture2(const std::string& file_name) {
    const ImageLimits limits;
    auto bytes = ReadAssetBytes(file_name, limits.maxBytes);
    // A file of 1023 bytes is refused without a log line. No height rule applies in this loader.
    if (!bytes || bytes->size() < 1024) return nullptr;
    std::string error;
    std::optional<Image> image = DecodeImage(*bytes, &error, limits);
    if (!image) {
        Log::Warning(file_name + ": " + error);
        return nullptr;
    }
    return std::make_shared<Texture>(Slashed(file_name), std::move(*image));
}

Color Gui_SplashScreens::CornerColor(const Texture& texture) {
    const Image& img = texture.image();
    // An empty image has no pixel to read, so black stands in for it.
    if (img.width <= 0 || img.height <= 0) return Color::Black();
    return Image::Unpack(img.at(0, img.height - 1));
}

void Gui_SplashScreens::Awake() {
    if (!whiteTexture) whiteTexture = White();
}

// The template's pictures are set once the window exists, so the list is completed at its first frame.
void Gui_SplashScreens::Start() {
    AspectKeeper::AdjustCameraAspect();
    if (TexturePtr prov = LoadTexture(SPLASH_SCREEN_FILENAME)) screens.push_back(std::move(prov));
    const std::string lang = LocDB::curLangID();
    TexturePtr logo = Resources::Load<Texture>(std::string(kLogoTexture) + lang);
    // For a language "DE" this tries MainLogoDE, then MainLogoEN. With no logo at all the list
    // simply stays shorter.
    if (!logo && lang != "EN") logo = Resources::Load<Texture>(std::string(kLogoTexture) + "EN");
    if (logo) {
        screens.push_back(std::move(logo));
        // Despite the name, this marks that the logo is the last entry; NextScreen pairs it with
        // the last index.
        firstIsLogo = true;
    }
    NextScreen();
}

// With three pictures the calls use indexes 0, 1 and 2, and the fourth finds none and returns. A
// null entry in the list ends the show in the same way.
void Gui_SplashScreens::NextScreen() {
    const int index = cur_index++;
    current = index < static_cast<int>(screens.size()) ? screens[static_cast<size_t>(index)] : nullptr;
    if (!current) {
        Return();
        return;
    }
    const bool last = index == static_cast<int>(screens.size()) - 1;
    backgroundColor = firstIsLogo && last ? logoBackGround : CornerColor(*current);
    // cur_index was already raised, so 1 means the first picture. The background file's colour
    // then replaces the one chosen above, even the logo's.
    if (cur_index == 1)
        if (TexturePtr back = LoadTexture(SPLASH_SCREEN_BACKGROUND)) backgroundColor = CornerColor(*back);
    // Also resets the alpha to 0, from which the fade-in starts. With the default times one
    // picture takes 3 seconds.
    ClearTween();
    auto seq = Tweens::NewSequence(TweenTarget(this));
    seq->Append(Tweens::FieldTo<Color>(TweenTarget(this), &cur_color, Color{1, 1, 1, 1}, fade_in_time));
    seq->AppendInterval(show_time);
    seq->Append(Tweens::FieldTo<Color>(TweenTarget(this), &cur_color, Color{1, 1, 1, 0}, fade_out_time));
    seq->AppendCallback([this] {
        // Dropped first, so that ClearTween in the next call does not kill the sequence whose
        // callback is still running.
        sequence.reset();
        if (!returned_) NextScreen();
    });
    // The pictures keep their pace while the game is paused.
    seq->SetRealTime();
    sequence = seq;
}

void Gui_SplashScreens::ClearTween() {
    if (sequence) sequence->Kill();
    sequence.reset();
    cur_color = Color{1, 1, 1, 0};
}

void Gui_SplashScreens::OnClickNext() {
    if (returned_) return;
    ClearTween();
    NextScreen();
}

void Gui_SplashScreens::Return() {
    if (returned_) return;
    // Raised before anything else: NextScreen leaves current null after calling this, so Update
    // could call again and ask for the main menu twice.
    returned_ = true;
    ClearTween();
    World::Destroy(gameObject());
    States::splash_screens.ToMainMenu();
}

void Gui_SplashScreens::Update() {
    // No picture is set before Start either, so Start has to run before the first Update.
    if (!current) Return();
}

void Gui_SplashScreens::OnDestroy() {
    // The running sequence writes to cur_color and its callback captures this, so it must stop
    // with the object.
    ClearTween();
}

void Gui_SplashScreens::OnGUI() {
    GUI::depth = guiDepth;
    GUI::matrix = AspectKeeper::guiMatrix;
    // Falls back to 1024 x 768 while the native size is not known.
    const Vec2 screen =
        AspectKeeper::actualNativeSize.x > 0 ? AspectKeeper::actualNativeSize : Vec2{1024, 768};
    GUI::color = backgroundColor;
    GUI::DrawTexture(Rect(0, 0, screen.x, screen.y), whiteTexture ? whiteTexture : White());
    if (current) {
        const float w = static_cast<float>(current->width()), h = static_cast<float>(current->height());
        GUI::color = cur_color;
        // Drawn unscaled and centred: a 512 x 256 picture on 1024 x 768 starts at (256, 256). A
        // larger one gets a negative origin and overhangs evenly.
        GUI::DrawTexture(Rect((screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h), current);
    }
    // Restored so that later GUI drawing is not tinted.
    GUI::color = Color::White();
}

} // namespace bd
