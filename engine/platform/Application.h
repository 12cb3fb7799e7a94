#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InternetReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Process-wide facts about the running application and the requests it makes
// of the operating system. Main thread only, except where noted.
class Application {
public:
    // Folder for files the game writes (preferences, saves). Empty means the
    // current folder.
    static const std::filesystem::path& DataPath();
    static void SetDataPath(std::filesystem::path path);

    // Folder of the settings files the program ships and reads at start
    // (ads.json, analytics.json). "config" (in the current folder) until the
    // program names the one it was installed with.
    static const std::filesystem::path& SettingsPath();
    static void SetSettingsPath(std::filesystem::path path);
    static constexpr const char* kDefaultSettingsFolder = "config";

    // Focus starts true. Changes arrive through MainThreadQueue so that the
    // handler always runs on the main thread, between frames.
    static bool HasFocus();
    static void SetFocusHandler(std::function<void(bool)> handler);
    // Safe from any thread. The flag and handler are updated when the queue is
    // drained, and only if the state differs from the one current by then.
    static void SimulateFocusChange(bool focused);

    // Safe from any thread; the main loop reads the flag at the end of a frame.
    static void Quit();
    static bool QuitRequested();

    // Accepts only absolute http:// or https:// links with a host and no
    // spaces or control characters. Refusals are logged without the link,
    // which may carry keys or tokens.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    static InternetReachability internetReachability();
    static void SetInternetReachability(InternetReachability reachability);

    // -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static constexpr bool IsEditor() { return false; }

    static void Reset();
};

}  // namespace engine
