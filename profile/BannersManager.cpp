/*
 * Decides whether a video advert may be shown and routes a provider's answers to the callbacks
 * stored by PlayAVideo. The On... methods take those answers: they update the availability flags
 * and end a video through Finished or Skip, which run at most one of the two callbacks. The
 * profile's counter and timer limit how many videos can be watched within a period.
 */
#include "profile/BannersManager.h"

#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "net/Internet.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"

namespace bd {

bool BannersManager::AdvertsOff() {
    return Edition::DesktopOrPremium();
}

// No provider is present on this platform: starting it and asking it for adverts do nothing.
void BannersManager::Init() {
    installed = true;
}

void BannersManager::ShowBanner() {}

void BannersManager::RequestBanners() {}

void BannersManager::RequestVideo() {}

void BannersManager::PlayAVideo(const VideoFinished& finished, const VideoSkip& skip) {
    // With adverts off neither callback is stored or called.
    if (AdvertsOff()) return;
    videoFinished = finished;
    videoSkip = skip;
}

bool BannersManager::IsVideoAvailable() {
    return !AdvertsOff() && videoAvailable;
}

bool BannersManager::IsCanShowVideo(bool canSkipTimer) {
    if (AdvertsOff() || !Internet::inetExist) return false;
    const Profile* p = Profile::current.get();
    // A video is held back only when the waiting time still runs, the tries are used up and no
    // permitted skip applies. With a limit of 3, counts 0 to 2 pass even while the time runs.
    if (p && !IsVideoTimerComplete() && p->videoCounter >= GetVideoTryCount() &&
        !(canSkipTimer && ShopDB::IsCanSkipVideoTimer()))
        return false;
    return IsVideoAvailable();
}

bool BannersManager::IsVideoTimerComplete() {
    const Profile* p = Profile::current.get();
    if (!p) return true;
    // Whole minutes, cut down: 119 seconds count as 1.
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(GameManager::Now() - p->videoBannerTimer).count();
    return minutes >= ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::VIDEO_BANNER_TIME);
}

int BannersManager::GetVideoTryCount() {
    return ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::VIDEO_TRY_COUNT);
}

bool BannersManager::CanShow() {
    forceShowBanner = false;
    return true;
}

void BannersManager::Skip() {
    // Both callbacks are cleared before the call, so one that starts another video can store new
    // ones without losing them.
    VideoSkip skip = std::move(videoSkip);
    videoSkip = nullptr;
    videoFinished = nullptr;
    if (skip) skip();
}

void BannersManager::Finished() {
    VideoFinished finished = std::move(videoFinished);
    videoFinished = nullptr;
    videoSkip = nullptr;
    if (finished) finished(kBannerType);
}

void BannersManager::OnVideoShowComplete(const std::string& bannerType) {
    Profile* p = Profile::current.get();
    if (!p) return;
    // The reset comes before the increment, so the first video after the waiting time counts as 1.
    // Each completed video also restarts that time.
    if (IsVideoTimerComplete()) p->videoCounter = 0;
    ++p->videoCounter;
    p->videoBannerTimer = GameManager::Now();
    AnalyticManager::Analytics("ShowVideoBanner" + Profile::GetSplitGroup(), "BannerType=" + bannerType);
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

void BannersManager::OnVideoOffers(bool offersAvailable) {
    videoAvailable = offersAvailable;
}

void BannersManager::OnVideoResult(const std::string& message) {
    if (message == kCloseFinished)
        Finished();
    else
        Skip();
    // Cleared after the callback, which therefore still sees the earlier value.
    videoAvailable = false;
}

void BannersManager::OnVideoError(const std::string& /*message*/) {
    Skip();
    videoAvailable = false;
}

void BannersManager::OnInterstitialOffers(bool adsAvailable) {
    interstitialAvailable = adsAvailable;
}

void BannersManager::OnInterstitialError(const std::string& /*errorMessage*/) {
    interstitialAvailable = false;
}

void BannersManager::OnInterstitialClosed(const std::string& /*reason*/) {
    interstitialAvailable = false;
    // Closing an interstitial, for whatever reason, also runs a waiting finished callback.
    Finished();
}

} // namespace bd
