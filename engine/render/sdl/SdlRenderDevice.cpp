/*
 * Draws lists of triangles with SDL and, on the software renderer, turns pairs that form
 * rectangles into cheaper copies and fills. A frame runs from BeginFrame through Draw to EndFrame;
 * its clear may stay pending until Draw, ReadPixels or EndFrame carries it out. Upload keeps an
 * SDL texture on the engine texture itself, tied by a token to the renderer that made it. The
 * scale cache, layer cache and still start exist only with the software renderer; elsewhere their
 * null pointers switch those paths off.
 */
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/SdlRenderFactory.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlLayerCache.h"
#include "engine/render/sdl/SdlScaleCache.h"
#include "engine/render/sdl/SdlSoftBlend.h"
#include "engine/render/sdl/SdlStillStart.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bd {

namespace {

// An SDL texture made from a Texture; released with its renderer once that is gone.
struct SdlUpload {
    SDL_Texture* texture = nullptr;
    // Every pixel is fully opaque: blending it at full alpha is a plain copy.
    bool opaque = false;
    // Watches the device's token. Once that is gone the renderer has freed its textures, and
    // destroying this one again would be a double free.
    std::weak_ptr<void> owner;
    ~SdlUpload() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

uint8_t ToByte(float v) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128, and 1 stays at 255.
    return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f);
}

SDL_Vertex ToSdl(const DrawVertex& v) {
    return {{v.pos.x, v.pos.y},
            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
            {v.uv.x, v.uv.y}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Two triangles that make one axis-aligned rectangle on screen, with the texture laid straight on it
// (maybe mirrored, never turned) and one colour: drawn as a copy, which SDL's software renderer does
// far faster than triangles.
struct ScreenQuad {
    // Holds whole pixel edges, so it converts to int without loss.
    SDL_FRect dst;
    // In texels; all zero for a plain colour.
    SDL_Rect src;
    int flip = SDL_FLIP_NONE;
    SDL_Color color;
};

// SDL's software triangles cover the pixels from the truncated left (top) edge up to the truncated
// right (bottom) edge; a copy given those whole edges covers the same.
float PixelEdge(float a) {
    // Both 10.2 and 10.9 give 10, and -0.5 gives 0, since truncation goes towards zero.
    return std::trunc(a);
}

// Takes up the rounding of texture coordinates: 0.333333 of 48 texels is 15.99998 and counts as
// 16. `whole` is written even when the answer is false.
bool NearWhole(float v, float& whole) {
    whole = std::round(v);
    return std::fabs(v - whole) < 1e-3f;
}

// Two triangles t[0..2], t[3..5] that share exactly one edge (a quad's diagonal): its ends d0, d1
// and the corner of each triangle off it, c0 from the first and c1 from the second.
struct QuadSplit {
    const SDL_Vertex* d0;
    const SDL_Vertex* d1;
    const SDL_Vertex* c0;
    const SDL_Vertex* c1;
};

// For corners 0, 1, 2 and 0, 2, 3 of a quad, t[0] matches t[3] and t[2] matches t[4]. The diagonal
// is then t[0] to t[2], and the corners off it are t[1] and t[5].
bool SplitQuad(const SDL_Vertex t[6], QuadSplit& q) {
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        // Position, texture coordinates and colour all have to agree exactly, so two triangles
        // that merely touch along a texture seam do not pass.
        return a.position.x == b.position.x && a.position.y == b.position.y &&
               a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
               SameColor(a.color, b.color);
    };
    int shared = 0, sa[2] = {0, 0}, sb[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (same(t[i], t[j])) {
                // A third match means the triangles repeat a corner or cover each other, which is
                // no quad.
                if (shared == 2) return false;
                sa[shared] = i;
                sb[shared] = j;
                ++shared;
            }
    if (shared != 2) return false;
    // The indices of a triangle add up to 3 in the first and 12 in the second, so taking off the
    // two shared ones leaves the third.
    q = {&t[sa[0]], &t[sa[1]], &t[3 - sa[0] - sa[1]], &t[12 - sb[0] - sb[1]]};
    return true;
}

// Reads triangles t[0..2], t[3..5] as a rectangle; `texW`/`texH` are 0 for plain colour.
bool AsScreenQuad(const SDL_Vertex t[6], int texW, int texH, ScreenQuad& q) {
    // The two triangles share exactly one edge, the rectangle's diagonal.
    QuadSplit split;
    if (!SplitQuad(t, split)) return false;
    const SDL_Vertex& d0 = *split.d0;
    const SDL_Vertex& d1 = *split.d1;
    const SDL_Vertex& c0 = *split.c0;
    const SDL_Vertex& c1 = *split.c1;
    float x0 = d0.position.x, y0 = d0.position.y, x1 = d1.position.x, y1 = d1.position.y;
    // A shared edge that runs level or upright cannot be the diagonal of an upright rectangle.
    if (x0 == x1 || y0 == y1) return false;
    // The other corners are (x1, y0) and (x0, y1), one from each triangle.
    auto corner = [](const SDL_Vertex& v, float x, float y) {
        return v.position.x == x && v.position.y == y;
    };
    const SDL_Vertex* a = nullptr; // at (x1, y0)
    const SDL_Vertex* b = nullptr; // at (x0, y1)
    // The corner off the diagonal may lie on either side, depending on the order the triangles
    // were built in.
    if (corner(c0, x1, y0) && corner(c1, x0, y1))
        a = &c0, b = &c1;
    else if (corner(c0, x0, y1) && corner(c1, x1, y0))
        a = &c1, b = &c0;
    else
        return false;
    if (!SameColor(d0.color, d1.color) || !SameColor(d0.color, a->color) || !SameColor(d0.color, b->color))
        return false;
    // u follows x alone and v follows y alone.
    if (a->tex_coord.x != d1.tex_coord.x || a->tex_coord.y != d0.tex_coord.y ||
        b->tex_coord.x != d0.tex_coord.x || b->tex_coord.y != d1.tex_coord.y)
        return false;
    float u0 = d0.tex_coord.x, v0 = d0.tex_coord.y, u1 = d1.tex_coord.x, v1 = d1.tex_coord.y;
    // The texture coordinates swap along with the edges, so a mirrored texture shows up below as
    // u0 greater than u1.
    if (x0 > x1) std::swap(x0, x1), std::swap(u0, u1);
    if (y0 > y1) std::swap(y0, y1), std::swap(v0, v1);
    float px0 = PixelEdge(x0), px1 = PixelEdge(x1), py0 = PixelEdge(y0), py1 = PixelEdge(y1);
    // A rectangle from 10.6 to 20.3 covers columns 10 to 19. One from 10.2 to 10.9 covers none and
    // stays with the triangles.
    if (px1 <= px0 || py1 <= py0) return false;
    q.dst = {px0, py0, px1 - px0, py1 - py0};
    q.color = d0.color;
    q.flip = SDL_FLIP_NONE;
    q.src = {0, 0, 0, 0};
    // A plain colour has no texels to line up.
    if (texW <= 0) return true;
    float s0, s1, r0, r1;
    // A copy takes whole texels only: with 64 texels, u from 0.25 to 0.5 reads 16 to 32.
    // Coordinates that fall between texels stay with the triangles.
    if (!NearWhole(u0 * texW, s0) || !NearWhole(u1 * texW, s1) || !NearWhole(v0 * texH, r0) ||
        !NearWhole(v1 * texH, r1))
        return false;
    if (s0 == s1 || r0 == r1) return false;
    // A u from 0.5 down to 0.25 gives 32 and 16 here; swapping them leaves a source of positive
    // width, and the flip restores the direction.
    if (s0 > s1) std::swap(s0, s1), q.flip |= SDL_FLIP_HORIZONTAL;
    if (r0 > r1) std::swap(r0, r1), q.flip |= SDL_FLIP_VERTICAL;
    // A source reaching past the texture's edge cannot be copied in one piece.
    if (s0 < 0 || r0 < 0 || s1 > texW || r1 > texH) return false;
    q.src = {static_cast<int>(s0), static_cast<int>(r0), static_cast<int>(s1 - s0),
             static_cast<int>(r1 - r0)};
    return true;
}

// A rectangle turned on screen with the texture laid straight along its sides (maybe mirrored), one
// colour: SDL's software renderer turns a copy faster than it fills the two triangles.
struct TurnedQuad {
    // The rectangle as it lies before turning; SDL turns it about its centre.
    SDL_FRect dst;
    SDL_Rect src;
    double angle = 0; // degrees, clockwise on screen
    int flip = SDL_FLIP_NONE;
    SDL_Color color;
};

// Tried after AsScreenQuad has declined. It finds the texture's own axes on screen, then describes
// them as an unturned rectangle, an angle and at most one flip.
bool AsTurnedQuad(const SDL_Vertex t[6], int texW, int texH, TurnedQuad& q) {
    if (texW <= 0 || texH <= 0) return false;
    QuadSplit split;
    if (!SplitQuad(t, split)) return false;
    const SDL_Vertex& d0 = *split.d0;
    const SDL_Vertex& d1 = *split.d1;
    const SDL_Vertex& a = *split.c0;
    const SDL_Vertex& b = *split.c1;
    if (!SameColor(d0.color, d1.color) || !SameColor(d0.color, a.color) || !SameColor(d0.color, b.color))
        return false;
    // d0, a, d1, b go round a rectangle: a parallelogram with a right angle.
    const double e1x = a.position.x - d0.position.x, e1y = a.position.y - d0.position.y;
    const double e2x = b.position.x - d0.position.x, e2y = b.position.y - d0.position.y;
    const double l1 = std::hypot(e1x, e1y), l2 = std::hypot(e2x, e2y);
    // Sides under a pixel give no dependable direction, and the tests below lean on their lengths.
    if (l1 < 1 || l2 < 1) return false;
    const double tol = 0.01;
    // The diagonals of a parallelogram share their middle, so opposite corners have equal sums.
    if (std::fabs(d0.position.x + d1.position.x - a.position.x - b.position.x) > tol ||
        std::fabs(d0.position.y + d1.position.y - a.position.y - b.position.y) > tol)
        return false;
    // The dot product is both lengths times the cosine of the angle between them, so this allows a
    // cosine of up to 0.0001 whatever the size.
    if (std::fabs(e1x * e2x + e1y * e2y) > 1e-4 * l1 * l2) return false;
    // The texture's u runs along one side and v along the other.
    const double t1u = a.tex_coord.x - d0.tex_coord.x, t1v = a.tex_coord.y - d0.tex_coord.y;
    const double t2u = b.tex_coord.x - d0.tex_coord.x, t2v = b.tex_coord.y - d0.tex_coord.y;
    // The texture step to the far corner has to be the sum of the steps along the two sides;
    // otherwise the texture is not laid evenly over the rectangle.
    if (std::fabs(d1.tex_coord.x - d0.tex_coord.x - t1u - t2u) > 1e-6 ||
        std::fabs(d1.tex_coord.y - d0.tex_coord.y - t1v - t2v) > 1e-6)
        return false;
    double ux, uy, vx, vy, du, dv, lu, lv;
    // Sorts the sides by what they carry: the u side gives the copy's width and direction, the v
    // side its height. A side on which both coordinates change means the texture lies askew.
    if (t1v == 0 && t2u == 0 && t1u != 0 && t2v != 0) {
        ux = e1x, uy = e1y, du = t1u, lu = l1, vx = e2x, vy = e2y, dv = t2v, lv = l2;
    } else if (t1u == 0 && t2v == 0 && t1v != 0 && t2u != 0) {
        ux = e2x, uy = e2y, du = t2u, lu = l2, vx = e1x, vy = e1y, dv = t1v, lv = l1;
    } else {
        return false;
    }
    // From here on both axes point towards growing texture coordinates.
    if (du < 0) ux = -ux, uy = -uy;
    if (dv < 0) vx = -vx, vy = -vy;
    float s0, s1, r0, r1;
    // d0 and d1 are opposite corners, so between them they hold both ends of u and of v.
    const float umin = std::min(d0.tex_coord.x, d1.tex_coord.x),
                umax = std::max(d0.tex_coord.x, d1.tex_coord.x);
    const float vmin = std::min(d0.tex_coord.y, d1.tex_coord.y),
                vmax = std::max(d0.tex_coord.y, d1.tex_coord.y);
    if (!NearWhole(umin * texW, s0) || !NearWhole(umax * texW, s1) || !NearWhole(vmin * texH, r0) ||
        !NearWhole(vmax * texH, r1))
        return false;
    if (s0 < 0 || r0 < 0 || s1 > texW || r1 > texH || s1 <= s0 || r1 <= r0) return false;
    q.src = {static_cast<int>(s0), static_cast<int>(r0), static_cast<int>(s1 - s0),
             static_cast<int>(r1 - r0)};
    // Screen y grows downwards, so a positive angle turns clockwise, as SDL expects. A u axis
    // pointing straight down gives 90 degrees.
    const double angle = std::atan2(uy, ux);
    // Turned by the angle, v runs along (-sin, cos); the other way round it is mirrored.
    const double along = -std::sin(angle) * vx + std::cos(angle) * vy;
    // One flip is enough because the angle already follows u. A texture mirrored left to right has
    // u pointing left: that is a turn of 180 degrees, and with v still pointing down `along` is
    // negative, so the vertical flip completes the mirror.
    q.flip = along < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    q.angle = angle * 180.0 / 3.14159265358979323846;
    // Size and position go to whole pixels, so the copy can be off the exact triangles by a
    // fraction of a pixel.
    const float w = std::round(static_cast<float>(lu)), h = std::round(static_cast<float>(lv));
    const float cx = 0.5f * (d0.position.x + d1.position.x), cy = 0.5f * (d0.position.y + d1.position.y);
    q.dst = {std::round(cx - w / 2), std::round(cy - h / 2), w, h};
    q.color = d0.color;
    return w >= 1 && h >= 1;
}

} // namespace

SdlRenderDevice::SdlRenderDevice() = default;

SdlRenderDevice::~SdlRenderDevice() {
    Shutdown();
}

// Works from any half-built state, which Init relies on when a step fails. The caches go first
// because they hold textures of the renderer, and the renderer goes before its window.
void SdlRenderDevice::Shutdown() {
    scaled_.reset();
    layers_.reset();
    still_.reset();
    clearPending_ = false;
    token_.reset(); // uploads stop owning their SDL textures; the renderer frees them
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    // SDL counts the users of a subsystem, so only a start that succeeded is given back.
    if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInited_ = false;
    // The callback holds a pointer to this device and must not outlive it.
    Screen::resolutionRequest = nullptr;
}

// Starts from a clean state, so it can be called again to change the configuration. A failure logs
// its reason and leaves nothing open.
bool SdlRenderDevice::Init(const RenderDeviceConfig& config) {
    Shutdown();
    offscreen_ = config.offscreen;
    if (offscreen_) {
        // SDL reads the driver hint while video starts, so it has to be set before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Pictures are read back from memory: presenting through GL only costs time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return false;
    }
    videoInited_ = true;
    // A window nobody can see is no window: SDL falls back to these drivers when there is no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreen_ && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("Cannot open a window: no display (video driver " + driver + ")");
        Shutdown();
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The desktop kind of full screen keeps the display's current mode instead of switching it.
    if (config.fullScreen && !offscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::max(1, config.width), h = std::max(1, config.height);
    window_ =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    // A window on screen tries an accelerated renderer first. Offscreen devices skip that and take
    // the software renderer below, which is also the fallback when acceleration is not available.
    if (!offscreen_) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (config.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    }
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Log::Error(std::string("Cannot make a renderer: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    // A new token for each renderer: uploads made with an earlier one no longer count as this
    // device's and are made again.
    token_ = std::make_shared<Token>();
    Screen::fullScreen = config.fullScreen && !offscreen_;
    Screen::resolutionRequest = [this](int rw, int rh, bool full) { RequestResolution(rw, rh, full); };
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Asked of the renderer itself, since the fallback above may have chosen another kind than was
    // wanted first.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Only the software renderer is faster at copies; the others keep the exact triangles.
    copyQuads_ = software_;
    // The screen's 32-bit format without alpha, for opaque pictures (software renderer only).
    const Uint32 screenFormat = SDL_GetWindowPixelFormat(window_);
    // The two screen formats place red, green and blue alike and differ only in the top byte, so
    // opaque pictures can use RGB888 for both. Zero means there is no such format.
    opaqueFormat_ =
        software_ && (screenFormat == SDL_PIXELFORMAT_RGB888 || screenFormat == SDL_PIXELFORMAT_ARGB8888)
            ? SDL_PIXELFORMAT_RGB888
            : 0;
    if (software_) scaled_ = std::make_unique<SdlScaleCache>(renderer_, opaqueFormat_);
    if (software_) layers_ = std::make_unique<SdlLayerCache>(renderer_);
    if (software_) still_ = std::make_unique<SdlStillStart>();
    Log::Info(std::string("Renderer: ") + (info.name ? info.name : "?") + " on " +
              SDL_GetCurrentVideoDriver());
    SyncScreen();
    return true;
}

unsigned SdlRenderDevice::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

// Reads the window's and display's present state into Screen. Init calls it once; after the window
// changes it has to run again for Screen to follow.
void SdlRenderDevice::SyncScreen() {
    if (!renderer_) return;
    int w = 0, h = 0;
    // The size in the renderer's pixels, which can differ from the window's size on displays with
    // scaling.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetSize(w, h);
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) display = 0;
    float ddpi = 0;
    // Zero stands for an unknown density.
    Screen::dpi = SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
        Screen::currentResolution = {mode.w, mode.h, mode.refresh_rate};
    Screen::resolutions.clear();
    int modes = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < modes; ++i)
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            Resolution r{mode.w, mode.h, mode.refresh_rate};
            // SDL lists modes that differ only in pixel format separately; here they would be the
            // same entry twice.
            if (std::find(Screen::resolutions.begin(), Screen::resolutions.end(), r) ==
                Screen::resolutions.end())
                Screen::resolutions.push_back(r);
        }
    Screen::fullScreen =
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// Returns the SDL texture for `t`, doing the least work that is needed: an unchanged version is
// returned as it is, a changed one of the same size and format is refilled, and anything else gets
// a new texture. Null when the texture is empty or cannot be made.
void* SdlRenderDevice::Upload(Texture& t, bool* opaque) {
    if (opaque) *opaque = false;
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    auto* up = static_cast<SdlUpload*>(t.backendHandle.get());
    // A handle made by another device, or before the last Shutdown, has a different or expired
    // owner and must not be used with this renderer.
    bool mine = up && up->owner.lock().get() == token_.get();
    if (mine && t.backendVersion == t.version) {
        if (opaque) *opaque = up->opaque;
        return up->texture;
    }
    const Image& image = t.image();
    const int w = image.width, h = image.height;
    // The top byte of a pixel is its alpha. A single pixel below 255 makes the picture count as
    // transparent.
    const bool solid =
        std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xffu; });
    // Opaque pictures take the screen's own format where there is one: the software renderer then
    // copies and fills triangles with them without converting each pixel.
    const uint32_t format = solid && opaqueFormat_ ? opaqueFormat_ : uint32_t{SDL_PIXELFORMAT_ABGR8888};
    if (mine && up->texture) {
        Uint32 tf = 0;
        int tw = 0, th = 0;
        SDL_QueryTexture(up->texture, &tf, nullptr, &tw, &th);
        // An SDL texture cannot change its size or format. The format can change with the size
        // kept, when an opaque picture gains a transparent pixel. Letting go of the handle also
        // lets the layer cache notice that the old upload is gone.
        if (tw != w || th != h || tf != format) {
            t.backendHandle.reset();
            up = nullptr;
            mine = false;
        }
    }
    if (!mine || !up->texture) {
        auto fresh = std::make_shared<SdlUpload>();
        fresh->texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
        // The stored version stays old, so the next draw tries again.
        if (!fresh->texture) {
            Log::Error("Cannot upload texture " + t.name + ": " + SDL_GetError());
            return nullptr;
        }
        // Without an owner the upload would never destroy its texture.
        fresh->owner = token_;
        t.backendHandle = fresh;
        up = fresh.get();
    }
    if (format == SDL_PIXELFORMAT_ABGR8888) {
        SDL_UpdateTexture(up->texture, nullptr, image.pixels.data(), w * 4);
    } else {
        // The image itself stays in its own format; only this temporary copy is converted.
        std::vector<uint32_t> converted(image.pixels.size());
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), w * 4, format,
                          converted.data(), w * 4);
        SDL_UpdateTexture(up->texture, nullptr, converted.data(), w * 4);
    }
    up->opaque = solid;
    if (opaque) *opaque = up->opaque;
    // The software renderer's triangles always sample the nearest texel; its copies do the same.
    bool nearest = t.filterMode == FilterMode::Point || software_;
    SDL_SetTextureScaleMode(up->texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Noted last, so an upload that gave up earlier is not taken for current.
    t.backendVersion = t.version;
    return up->texture;
}

void SdlRenderDevice::BeginFrame(const Color& clear) {
    if (!renderer_) return;
    // -1 keeps the display awake; any other time-out leaves dimming to the system.
    if (window_ && !offscreen_ && (!sleepApplied_ || appliedSleepTimeout_ != Screen::sleepTimeout)) {
        // The flag makes the first frame apply the setting even when it equals the initial value;
        // later frames act only on a change.
        sleepApplied_ = true;
        appliedSleepTimeout_ = Screen::sleepTimeout;
        if (Screen::sleepTimeout == -1)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // A frame starts on the window with no clip, whatever was set before.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clear_ = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    // On the software renderer the clear waits for the frame's first list: a still start kept from
    // the frame before may take its place.
    clearPending_ = true;
    // Without a still start there is nothing to wait for.
    if (!still_) ClearScreen();
}

// Carries out the clear put off by BeginFrame, at most once a frame; further calls do nothing.
// That lets Draw, ReadPixels and EndFrame all call it without knowing which comes first.
void SdlRenderDevice::ClearScreen() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // The clear is meant for the window, so a render target in use is set aside and put back
    // afterwards.
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    if (target) SDL_SetRenderTarget(renderer_, target);
}

// Returns the window's surface when pixels may be written to it directly, past SDL; null sends the
// drawing through SDL's own calls. It is asked anew for each list, because the target, viewport or
// scale may have changed in between.
SDL_Surface* SdlRenderDevice::DirectScreen() {
    if (!blendsOnScreen_ || !software_ || !window_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    // The blending walks rows of 32-bit pixels without locking, so it needs this exact format, a
    // surface that takes no lock and a pitch in whole pixels.
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(screen) ||
        screen->pitch % 4 != 0)
        return nullptr;
    // Only the whole screen at its own scale, so that pixels are where SDL would put them.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    // A logical size of 0 by 0 means SDL applies none.
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != screen->w || viewport.h != screen->h ||
        sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0)
        return nullptr;
    return screen;
}

// Expects DirectScreen to have returned the surface for this list, which Draw makes sure of. The
// piece already has its final size, so only cutting and blending are left.
void SdlRenderDevice::BlendOnScreen(const SdlScaleCache::Blendable& piece, int x, int y, int w, int h,
                                    const SDL_Color& c, const SDL_Rect* clip) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    // Cut to the clip and the screen as SDL's blit does.
    int x0 = x, y0 = y, x1 = x0 + w, y1 = y0 + h;
    const int cx0 = clip ? std::max(0, clip->x) : 0, cy0 = clip ? std::max(0, clip->y) : 0;
    const int cx1 = clip ? std::min(screen->w, clip->x + clip->w) : screen->w;
    const int cy1 = clip ? std::min(screen->h, clip->y + clip->h) : screen->h;
    // How far into the piece the visible part begins. A piece 20 wide at x -5 starts at its column
    // 5 and fills the screen's columns 0 to 14.
    const int sx = std::max(0, cx0 - x0), sy = std::max(0, cy0 - y0);
    x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
    if (x1 <= x0 || y1 <= y0) return;
    // What SDL was asked to draw before goes first.
    SDL_RenderFlush(renderer_);
    const int pitch = screen->pitch / 4;
    uint32_t* dst = static_cast<uint32_t*>(screen->pixels) + static_cast<size_t>(y0) * pitch + x0;
    // White at full alpha changes nothing, so such a piece skips the multiplication.
    const bool modulated = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    SdlSoftBlend::BlendRuns(modulated ? SdlSoftBlend::Kind::AbgrModulated : SdlSoftBlend::Kind::Abgr,
                            piece.texels, w, *piece.runs, sx, sy, x1 - x0, y1 - y0, dst, pitch, c.r, c.g, c.b,
                            c.a);
}

// Draws the commands in list order onto the current target. Triangles gather in one buffer per
// command and are flushed before each copy or fill, so later shapes still cover earlier ones.
void SdlRenderDevice::Draw(const DrawList& list) {
    if (!renderer_) return;
    SDL_Surface* screen = DirectScreen();
    // The frame's first list with something to draw on the screen: its still start comes from the
    // frame before when kept.
    size_t skip = 0, keepAt = SIZE_MAX;
    // While a render target is set, the window's clear stays pending and the still start is left
    // alone.
    if (clearPending_ && !SDL_GetRenderTarget(renderer_) && !list.commands.empty()) {
        if (screen && still_) {
            // The clear colour goes into the comparison too, since it shows wherever the commands
            // leave the screen bare.
            const uint32_t clear = (uint32_t{clear_.r} << 24) | (uint32_t{clear_.g} << 16) |
                                   (uint32_t{clear_.b} << 8) | clear_.a;
            const size_t same = still_->Match(list, clear, screen->w, screen->h);
            // Queued SDL work has to reach the surface before the kept pixels replace it, or it
            // would land on top of them later. The kept pixels include the clear, so none is
            // needed after this.
            if (still_->kept() > 0) {
                SDL_RenderFlush(renderer_);
                still_->Restore(screen);
                clearPending_ = false;
                skip = still_->kept();
            }
            // More commands match than are kept, so the longer start is saved when the loop gets
            // there. With 4 kept and 9 matching, commands 0 to 3 are skipped, 4 to 8 are drawn,
            // and the screen is kept before command 9.
            if (same > skip) keepAt = same;
        }
        ClearScreen();
    }
    std::vector<SDL_Vertex>& verts = vertices_;
    // Goes one step past the last command so that a still start spanning the whole list can be
    // kept too.
    for (size_t ci = 0; ci <= list.commands.size(); ++ci) {
        if (ci == keepAt) {
            // The surface is current only once SDL has carried out its queue.
            SDL_RenderFlush(renderer_);
            still_->Keep(screen, ci);
        }
        if (ci == list.commands.size()) break;
        // Already on the screen from the restored start.
        if (ci < skip) continue;
        const DrawCommand& cmd = list.commands[ci];
        if (cmd.indexCount == 0) continue;
        SDL_Rect clip{0, 0, 0, 0};
        if (cmd.clip) {
            SDL_Rect r{static_cast<int>(std::floor(cmd.clip->x)), static_cast<int>(std::floor(cmd.clip->y)),
                       static_cast<int>(std::ceil(cmd.clip->width)),
                       static_cast<int>(std::ceil(cmd.clip->height))};
            // An empty clip hides the whole command, so nothing is uploaded for it either.
            if (r.w <= 0 || r.h <= 0) continue;
            clip = r;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        bool opaque = false;
        SDL_Texture* tex = cmd.texture ? static_cast<SDL_Texture*>(Upload(*cmd.texture, &opaque)) : nullptr;
        int texW = 0, texH = 0;
        if (tex) {
            SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
            SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
        }
        // The renderer's own blend mode governs fills and triangles without a texture.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
        verts.clear();
        auto flush = [&] {
            // Only whole triangles are drawn: of 8 vertices the last 2 are dropped.
            verts.resize(verts.size() / 3 * 3);
            if (verts.empty()) return;
            // Opaque triangles at full alpha blend to a plain copy of their texels.
            const bool plain =
                cmd.blend == BlendMode::Alpha && tex && opaque &&
                std::all_of(verts.begin(), verts.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
            // Unblended drawing gives the same pixels here and saves reading the screen. It is
            // also the state the layer cache expects the texture in.
            if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            // Large unchanging runs on the screen come from their picture.
            const bool layered = plain && layers_ && !cmd.clip && !SDL_GetRenderTarget(renderer_) &&
                                 layers_->Draw(tex, cmd.texture->backendHandle, cmd.texture->version,
                                               verts.data(), verts.size(), screen);
            if (!layered)
                SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
            if (plain) SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
            verts.clear();
        };
        // Indices past the end of the list are left out.
        uint32_t end =
            std::min<uint32_t>(cmd.firstIndex + cmd.indexCount, static_cast<uint32_t>(list.indices.size()));
        uint32_t i = cmd.firstIndex;
        SDL_Vertex six[6];
        while (i < end) {
            // Quads start on a triangle's first corner.
            if (copyQuads_ && i + 6 <= end && (i - cmd.firstIndex) % 3 == 0) {
                bool ok = true;
                for (int k = 0; k < 6 && ok; ++k) {
                    uint32_t vi = list.indices[i + k];
                    // An index outside the vertices rules out the whole pair and leaves it to the
                    // single-index path.
                    ok = vi < list.vertices.size();
                    if (ok) six[k] = ToSdl(list.vertices[vi]);
                }
                ScreenQuad q;
                if (ok && AsScreenQuad(six, tex ? texW : 0, tex ? texH : 0, q)) {
                    // Triangles gathered so far come before this rectangle and have to be drawn
                    // first.
                    flush();
                    // Alpha blending of something fully opaque is a plain copy, which is cheaper.
                    bool plain = cmd.blend == BlendMode::Alpha && q.color.a == 255 && (opaque || !tex);
                    if (tex) {
                        const int w = static_cast<int>(q.dst.w), h = static_cast<int>(q.dst.h);
                        SDL_Texture* piece = nullptr;
                        SdlScaleCache::Blendable texels;
                        // A copy at its own size and unmirrored needs no scaled piece; the texture
                        // serves directly.
                        if (scaled_ && (q.src.w != w || q.src.h != h || q.flip != SDL_FLIP_NONE))
                            piece = scaled_->Find(*cmd.texture, q.src, w, h, q.flip, &texels);
                        // A piece with transparency blended onto the screen is blended here.
                        if (texels.texels && !plain && cmd.blend == BlendMode::Alpha && screen) {
                            BlendOnScreen(texels, static_cast<int>(q.dst.x), static_cast<int>(q.dst.y), w, h,
                                          q.color, cmd.clip ? &clip : nullptr);
                            // BlendOnScreen has applied the colour itself, so the texture's state
                            // is untouched and needs no reset.
                            i += 6;
                            continue;
                        }
                        SDL_SetTextureColorMod(tex, q.color.r, q.color.g, q.color.b);
                        SDL_SetTextureAlphaMod(tex, q.color.a);
                        SDL_Texture* drawn = piece ? piece : tex;
                        if (piece) {
                            SDL_SetTextureColorMod(piece, q.color.r, q.color.g, q.color.b);
                            SDL_SetTextureAlphaMod(piece, q.color.a);
                        }
                        SDL_SetTextureBlendMode(drawn, plain ? SDL_BLENDMODE_NONE : ToSdl(cmd.blend));
                        if (piece) {
                            // The piece is already scaled and mirrored, so it is copied one to one
                            // without a flip.
                            SDL_Rect all{0, 0, w, h};
                            SDL_RenderCopyF(renderer_, piece, &all, &q.dst);
                        } else {
                            SDL_RenderCopyExF(renderer_, tex, &q.src, &q.dst, 0, nullptr,
                                              static_cast<SDL_RendererFlip>(q.flip));
                        }
                        // The texture goes back to the command's blending and to white, or later
                        // triangles and copies would carry this rectangle's tint.
                        SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
                        SDL_SetTextureColorMod(tex, 255, 255, 255);
                        SDL_SetTextureAlphaMod(tex, 255);
                    } else {
                        SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
                        // The draw blend mode belongs to the whole command, so it is changed for
                        // this fill alone.
                        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                        SDL_RenderFillRectF(renderer_, &q.dst);
                        if (plain) SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
                    }
                    i += 6;
                    continue;
                }
                // Turned rectangles without a texture stay triangles.
                TurnedQuad tq;
                if (ok && tex && AsTurnedQuad(six, texW, texH, tq)) {
                    flush();
                    const int w = static_cast<int>(tq.dst.w), h = static_cast<int>(tq.dst.h);
                    // The piece is scaled but not mirrored; the turned copy below applies the
                    // flip. It asks for no texels, since the direct blending handles upright
                    // pieces only.
                    SDL_Texture* piece =
                        scaled_ ? scaled_->Find(*cmd.texture, tq.src, w, h, SDL_FLIP_NONE) : nullptr;
                    SDL_Texture* drawn = piece ? piece : tex;
                    SDL_Rect all{0, 0, w, h};
                    SDL_SetTextureColorMod(drawn, tq.color.r, tq.color.g, tq.color.b);
                    SDL_SetTextureAlphaMod(drawn, tq.color.a);
                    SDL_SetTextureBlendMode(drawn, ToSdl(cmd.blend));
                    SDL_RenderCopyExF(renderer_, drawn, piece ? &all : &tq.src, &tq.dst, tq.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(tq.flip));
                    SDL_SetTextureColorMod(tex, 255, 255, 255);
                    SDL_SetTextureAlphaMod(tex, 255);
                    i += 6;
                    continue;
                }
                if (ok) {
                    // Not a quad: its first triangle as it is.
                    verts.insert(verts.end(), six, six + 3);
                    // Moves by one triangle, not two, so the second one can still pair with the
                    // one after it: of triangles A, B, C where B and C form a quad, A is gathered
                    // and B and C are then copied.
                    i += 3;
                    continue;
                }
            }
            // Reached when quads are not copied, when fewer than six indices are left, or when one
            // of the six is out of range.
            uint32_t vi = list.indices[i++];
            if (vi >= list.vertices.size()) continue;
            verts.push_back(ToSdl(list.vertices[vi]));
        }
        flush();
    }
    // The last command's clip must not reach into what is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<Image> SdlRenderDevice::ReadPixels() {
    if (!renderer_) return std::nullopt;
    // Before the first list of a frame the screen may still hold the old picture; the pending
    // clear comes first.
    ClearScreen();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    Image img(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return img;
}

// The clear covers a frame in which nothing was drawn. The caches count frames here, after
// presenting, so one call a frame is what their ages rely on.
void SdlRenderDevice::EndFrame() {
    if (renderer_) ClearScreen();
    if (renderer_) SDL_RenderPresent(renderer_);
    if (scaled_) scaled_->EndFrame();
    if (layers_) layers_->EndFrame();
}

bool SdlRenderDevice::SupportsRenderTargets() const {
    return renderer_ && SDL_RenderTargetSupported(renderer_);
}

// Draws into a texture of its own and reads that back, leaving the window's picture and its
// pending clear as they were. It can therefore be called in the middle of a frame.
std::optional<Image> SdlRenderDevice::RenderToImage(const DrawList& list, int w, int h, const Color& clear) {
    if (!renderer_ || w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer_)) return std::nullopt;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // The target gets its clear directly; ClearScreen would clear the window instead.
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
    // With a target set, DirectScreen returns null, so everything here goes through SDL and the
    // layer cache is passed by.
    Draw(list);
    Image img(w, h);
    // Reading takes from the current target, so it has to come before the previous one is put
    // back.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    if (!ok) return std::nullopt;
    return img;
}

// Only asks the window to change; Screen keeps its old values until SyncScreen runs. The size
// counts in windowed mode alone, since desktop full screen uses the display's own, and sizes of
// zero or less leave the window as it is.
void SdlRenderDevice::RequestResolution(int w, int h, bool full) {
    if (!window_) return;
    if (offscreen_) full = false;
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

std::unique_ptr<RenderDevice> MakeSdlRenderDevice() {
    return std::make_unique<SdlRenderDevice>();
}

// Goes through the window to find its renderer. The name is empty for another kind of device and
// for one that is not started.
std::string SdlRendererName(const RenderDevice& device) {
    auto* sdl = dynamic_cast<const SdlRenderDevice*>(&device);
    SDL_Renderer* renderer = sdl && sdl->window() ? SDL_GetRenderer(sdl->window()) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {};
    return info.name;
}

// Does nothing for devices of another kind.
void SetSdlBlendsOnScreen(RenderDevice& device, bool on) {
    if (auto* sdl = dynamic_cast<SdlRenderDevice*>(&device)) sdl->SetBlendsOnScreen(on);
}

// False when there is no renderer or SDL declines the change.
bool SdlRenderDevice::SetVSync(bool on) {
    return renderer_ && SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0;
}

} // namespace bd
