/*
 * Fetches player pictures over HTTP and puts them into avatar lists, icons, sprites and the shared
 * own and enemy pictures. A loader first turns an id or address into a permitted address, or into
 * none. DownloadAvatar then waits, asks, checks and decodes, and hands the texture to a callback.
 * Slots are passed as functions that find them again, because a list can go or change while the
 * answer is on its way, and a filled slot is not overwritten.
 */
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/gui/GuiIcon.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>

namespace bd {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The host of an http or https address, lower case; none for any other address or one with a user part.
std::optional<std::string> HostOf(std::string_view url) {
    const std::string lower = Lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    size_t start = 0;
    if (lower.rfind("http://", 0) == 0)
        start = 7;
    else if (lower.rfind("https://", 0) == 0)
        start = 8;
    else
        return std::nullopt;
    std::string_view rest = url.substr(start);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an '@' would look like the host although the real one follows it, and some URL
    // parsers read a backslash as a slash, so both forms are refused.
    if (authority.find('@') != std::string_view::npos || authority.find('\\') != std::string_view::npos)
        return std::nullopt;
    // A port is cut off and plays no part in the later comparison. A bracketed IPv6 address leaves
    // only "[" here and is refused by the loop below.
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return std::nullopt;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return std::nullopt;
    return Lower(host);
}

// Keeps letters, digits and - . _ ~ and writes every other byte as % and two hex digits: '/' is
// 0x2F and becomes "%2F", so an id cannot add path or query parts to the address.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

SOCIAL_TYPE ProfileSocialType() {
    return Profile::current ? Profile::current->socialType : SOCIAL_TYPE::FB;
}

} // namespace

// --- Addresses and checks

void RequestObject::ShowOnSprite(Sprite& sprite, const TexturePtr& picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    const SpriteFrame* was = sprite.frame();
    // The sprite's present width in world units, read before SetSprite replaces the frame.
    const float worldWidth = was && was->sourceSize.x > 0 ? was->sourceSize.x / was->pixelsPerUnit : 0.5f;
    auto atlas = std::make_shared<SpriteAtlas>(picture->name, picture);
    SpriteFrame frame;
    frame.name = picture->name;
    frame.rect = Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
    frame.sourceSize = Vec2{frame.rect.width, frame.rect.height};
    // Keeps that width whatever the picture's size: a 100 pixel frame at 100 pixels per unit is 1
    // unit wide, so a 50 pixel picture gets 50 pixels per unit. The height follows the picture's
    // own proportions.
    frame.pixelsPerUnit = frame.rect.width / worldWidth;
    atlas->AddFrame(frame);
    sprite.SetSprite(atlas, 0);
}

bool RequestObject::IsEmptySlot(const TexturePtr& texture) {
    return !texture || (avatarDefault && texture->name == avatarDefault->name);
}

std::string RequestObject::PictureUrl(const std::string& id) const {
    const auto size = [](float v) { return std::to_string(static_cast<int>(v)); };
    return FB_URL + PercentEncode(id) + "/picture?width=" + size(avatarSize[0]) +
           "&height=" + size(avatarSize[1]);
}

// Accepts an address whose host equals an entry of the comma-separated AVATAR_HOSTS; if that list
// is blank, the host of FB_URL is the only one accepted.
bool RequestObject::IsAllowedPictureUrl(const std::string& url) {
    const std::optional<std::string> host = HostOf(url);
    if (!host) return false;
    std::string_view hosts = AVATAR_HOSTS;
    // Declared outside the block because hosts becomes a view into this string and is read by the
    // loop below.
    std::optional<std::string> fbHost;
    if (Trim(hosts).empty()) {
        fbHost = HostOf(FB_URL);
        if (!fbHost) return false;
        hosts = *fbHost;
    }
    while (!hosts.empty()) {
        const size_t comma = hosts.find(',');
        // The whole name must match, so a subdomain needs its own entry. An empty entry matches
        // nothing because host is never empty.
        if (Lower(Trim(hosts.substr(0, comma))) == *host) return true;
        if (comma == std::string_view::npos) break;
        hosts.remove_prefix(comma + 1);
    }
    return false;
}

// For an FB profile the argument is an id that PictureUrl builds into an address; for any other
// type it is already the address.
std::optional<std::string> RequestObject::createWWW(const std::string& fbId) const {
    if (ProfileSocialType() == SOCIAL_TYPE::FB) {
        if (FB_URL.empty()) return std::nullopt;
        return createWWWByUrl(PictureUrl(fbId));
    }
    return createWWWByUrl(fbId);
}

std::optional<std::string> RequestObject::createWWWByUrl(const std::string& url) const {
    if (!IsAllowedPictureUrl(url)) return std::nullopt;
    return url;
}

// The type must be the exact text, so a value with parameters after it is refused.
bool RequestObject::isValid(const HttpResponse& response) {
    if (!response.ok() || response.status != 200) return false;
    const std::string_view type = Trim(response.Header("CONTENT-TYPE"));
    return type == "image/png" || type == "image/jpeg";
}

TexturePtr RequestObject::createTexture(const HttpResponse& response, SOCIAL_TYPE type) const {
    const int w = type == SOCIAL_TYPE::VK ? FBHelper::VK_AVATAR_WIDTH : static_cast<int>(avatarSize[0]);
    const int h = type == SOCIAL_TYPE::VK ? FBHelper::VK_AVATAR_HEIGHT : static_cast<int>(avatarSize[1]);
    auto texture =
        std::make_shared<Texture>("Avatar:" + response.url, Image(std::max(w, 1), std::max(h, 1), 0));
    std::string error;
    std::optional<Image> picture = DecodeImage(response.body, &error, avatarLimits);
    if (!picture) {
        Log::Warning("Avatar picture refused: " + error);
        return nullptr;
    }
    // The picture keeps its own size.
    texture->SetImage(std::move(*picture));
    texture->MarkChanged();
    return texture;
}

// --- The download step

Routine RequestObject::DownloadAvatar(std::optional<std::string> url, SOCIAL_TYPE type,
                                      std::function<void(TexturePtr)> valid, std::function<void()> invalid) {
    // The pause comes even without an address, so the failure path is delayed too. The parameters
    // are taken by value because the coroutine still needs them after it has been suspended.
    co_await WaitForRealSeconds{0.5f};
    TexturePtr texture;
    if (url) {
        // Shared by the HTTP callback and this routine, so an answer that comes after the routine
        // is gone still has a place to be written.
        auto reply = std::make_shared<std::optional<HttpResponse>>();
        Http::Get(
            *url, Ref<Object>(this), [reply](const HttpResponse& r) { *reply = r; }, avatarHttp);
        auto arrived = [reply] { return reply->has_value(); };
        co_await WaitUntil(arrived);
        if (isValid(**reply)) texture = createTexture(**reply, type);
    }
    if (texture)
        valid(std::move(texture));
    else if (invalid)
        invalid();
}

// Starts a download for the slot that find locates, unless it is missing or filled. Nothing marks
// the slot as pending, so two requests for it can run at once and the first picture to arrive
// stays.
void RequestObject::LoadIntoSlot(std::optional<std::string> url, std::function<TexturePtr*()> find,
                                 bool gamerAvatar, std::function<void(const TexturePtr&)> filled) {
    RequestObject* self = instance;
    const TexturePtr* slot = find();
    if (!self || !slot || !IsEmptySlot(*slot)) return;
    // No address may be asked for: the slot keeps its picture.
    if (!url) return;
    self->StartRoutine(self->DownloadAvatar(
        std::move(url), ProfileSocialType(),
        [find = std::move(find), gamerAvatar, filled = std::move(filled)](TexturePtr texture) {
            TexturePtr* target = find();
            // The list may have gone, shrunk or been filled during the download; the picture is
            // then dropped and filled is not called.
            if (!target || !IsEmptySlot(*target)) return;
            *target = texture;
            if (gamerAvatar && !FBHelper::avatar) FBHelper::avatar = texture;
            if (filled) filled(texture);
        },
        nullptr));
}

// --- Slots

RequestObject::AvatarArray RequestObject::ArrayOf(std::vector<TexturePtr>& avatars, Ref<Object> owner) {
    // The list is captured by reference, so it must live as long as owner, for instance as its
    // member; once owner is gone the function answers null instead of touching it.
    return [&avatars, owner]() -> std::vector<TexturePtr>* { return owner.alive() ? &avatars : nullptr; };
}

RequestObject::AvatarArray RequestObject::MapAvatars() {
    return []() -> std::vector<TexturePtr>* {
        auto& avatars = States::select_level.avatars;
        return avatars ? &*avatars : nullptr;
    };
}

namespace {

std::function<TexturePtr*()> ArraySlot(RequestObject::AvatarArray avatars, int index) {
    // Keeps the index and not a pointer, because a resized vector can move its elements. The
    // negative test must come before the cast to size_t.
    return [avatars = std::move(avatars), index]() -> TexturePtr* {
        std::vector<TexturePtr>* array = avatars ? avatars() : nullptr;
        if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) return nullptr;
        return &(*array)[static_cast<size_t>(index)];
    };
}

} // namespace

void RequestObject::LoadAvatars(const std::string& fbId, const AvatarArray& avatars, int index,
                                bool gamerAvatar) {
    if (!instance) return;
    LoadIntoSlot(instance->createWWW(fbId), ArraySlot(avatars, index), gamerAvatar, nullptr);
}

void RequestObject::LoadAvatars(const std::string& fbId, const AvatarIcon& icon, bool gamerAvatar) {
    if (!instance || !icon) return;
    auto slot = [icon]() -> TexturePtr* {
        GuiIcon* i = icon();
        return i ? &i->texture : nullptr;
    };
    LoadIntoSlot(instance->createWWW(fbId), slot, gamerAvatar, nullptr);
}

void RequestObject::LoadAvatarsByUrl(const std::string& url, const AvatarArray& avatars, int index) {
    if (!instance) return;
    LoadIntoSlot(instance->createWWWByUrl(url), ArraySlot(avatars, index), false, nullptr);
}

void RequestObject::LoadAvatar(const std::string& fbId, Ref<Sprite> sprite, int index,
                               const AvatarArray& avatars) {
    if (!instance) return;
    LoadIntoSlot(instance->createWWW(fbId), ArraySlot(avatars, index), false,
                 [sprite](const TexturePtr& texture) {
                     Sprite* s = sprite.get();
                     if (!s || !avatarDefault) return;
                     const SpriteAtlasPtr& shown = s->atlas();
                     // The list slot already has the picture; the sprite changes only if it still
                     // shows the default one, so a sprite that now shows something else is left
                     // alone.
                     if (shown && shown->texture() && shown->texture()->name == avatarDefault->name)
                         ShowOnSprite(*s, texture);
                 });
}

// With gamer set, loads the player's own picture into FBHelper::avatar unless one is there;
// otherwise loads the enemy's, chosen by the enemy's network type and not the profile's.
void RequestObject::LoadAvatar(const std::string& id, bool gamer) {
    if (gamer) {
        if (ProfileSocialType() == SOCIAL_TYPE::STEAM || FBHelper::avatar) return;
        std::optional<std::string> url;
        if (!FB_URL.empty()) url = createWWWByUrl(PictureUrl(id));
        // No address may be asked for: as a failed answer, the own picture stays missing.
        if (!url) {
            FBHelper::avatar.reset();
            return;
        }
        StartRoutine(DownloadAvatar(
            std::move(url), ProfileSocialType(),
            [](TexturePtr texture) {
                if (!FBHelper::avatar) FBHelper::avatar = std::move(texture);
            },
            [] { FBHelper::avatar.reset(); }));
        return;
    }
    const Connector* c = Connector::instance();
    const SOCIAL_TYPE type = c->enemySocialType;
    if (type == SOCIAL_TYPE::STEAM) return;
    std::optional<std::string> url;
    if (type != SOCIAL_TYPE::FB)
        url = createWWWByUrl(c->enemyPhotoUrl);
    else if (!FB_URL.empty())
        url = createWWWByUrl(PictureUrl(id));
    // The lobby waits for the answer: an address that may not be asked for ends as a failed answer.
    auto done = [](TexturePtr texture) {
        // Runs on success and on failure, with null for a failure. The picture is stored before
        // the flags are raised.
        FBHelper::instance()->enemyAvatar = std::move(texture);
        States::net_create_game.updateEnemy = true;
        States::net_main.loadEnemyAvatar = true;
    };
    StartRoutine(DownloadAvatar(std::move(url), type, done, [done] { done(nullptr); }));
}

void RequestObject::UpdateAvatars(int /*avatarWidth*/, int /*avatarHeight*/) {
    State_SelectLevel& map = States::select_level;
    if (!map.avatars || !map.users) return;
    const bool fb = ProfileSocialType() == SOCIAL_TYPE::FB;
    const std::vector<std::shared_ptr<EnemyInfo>> users = *map.users;
    for (size_t i = 0; i < users.size() && i < map.avatars->size(); ++i) {
        const EnemyInfo* user = users[i].get();
        if (!user || !IsEmptySlot((*map.avatars)[i])) continue;
        // Both branches fit createWWW, which reads its argument as an id for FB and as an address
        // otherwise.
        if (fb)
            LoadAvatars(user->socialId, MapAvatars(), static_cast<int>(i));
        else if (!user->vkPhotoUrl.empty())
            LoadAvatars(user->vkPhotoUrl, MapAvatars(), static_cast<int>(i));
    }
}

} // namespace bd
