#pragma once

#include "profile/FileTime.h"

#include <functional>
#include <string>

namespace bd {

// The game's facade over the advert provider: its readiness, whether a rewarded video may be offered
// (edition, internet, and a period with a try count kept in the profile), and the start of a video
// whose outcome reaches a "finished" or a "skipped" handler. This platform has no provider: its
// requests do nothing, no video is ever available and no result arrives.
class BannersManager final {
public:
    BannersManager() = delete;

    using VideoFinished = std::function<void(const std::string& bannerType)>;
    using VideoSkip = std::function<void()>;

    // The banner type the provider's results report.
    static constexpr const char* kBannerType = "video";
    // The provider's result of a video watched to the end.
    static constexpr const char* kCloseFinished = "CLOSE_FINISHED";

    // Each called once for the running video, then cleared.
    static inline VideoFinished videoFinished;
    static inline VideoSkip videoSkip;
    static inline bool canShowBanner = false;
    static inline bool forceShowBanner = false;
    static inline std::string providerUserId;
    // Time of the last interstitial banner.
    static inline Timestamp bannerTime = FileTime::Now() - std::chrono::minutes(10);
    static inline bool installed = false;
    static inline bool videoAvailable = false;
    static inline bool interstitialAvailable = false;
    static inline bool showAskVideoWindow = false;

    // Once per run: the provider's start.
    static void Init();
    // Provider requests: show an interstitial, load interstitials, load a rewarded video.
    static void ShowBanner();
    static void RequestBanners();
    static void RequestVideo();
    static bool RequestShowBannerFromMap() { return false; }
    // Starts a rewarded video that ends in one of the two handlers; nothing in a desktop build or the
    // premium edition.
    static void PlayAVideo(const VideoFinished& finished, const VideoSkip& skip);
    // The provider has a rewarded video ready; false in a desktop build or the premium edition.
    static bool IsVideoAvailable();
    // A video may be offered now: see the try count and the period of the shop's parameters.
    static bool IsCanShowVideo(bool canSkipTimer);
    // VIDEO_BANNER_TIME minutes have passed since the last counted video.
    static bool IsVideoTimerComplete();
    static int GetVideoTryCount();
    // Clears forceShowBanner; true.
    static bool CanShow();
    // Calls the skip handler once.
    static void Skip();
    // Counts a video watched to the end (the counter restarts once the period is over) and saves
    // the profile next frame.
    static void OnVideoShowComplete(const std::string& bannerType);

    // The provider's callbacks.
    static void OnVideoOffers(bool offersAvailable);
    static void OnVideoResult(const std::string& message);
    static void OnVideoError(const std::string& message);
    static void OnInterstitialOffers(bool adsAvailable);
    static void OnInterstitialError(const std::string& errorMessage);
    static void OnInterstitialClosed(const std::string& reason);

private:
    // A desktop build or the premium edition: no adverts at all.
    static bool AdvertsOff();
    static void Finished();
};

} // namespace bd
