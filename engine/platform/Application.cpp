/*
 * Holds the process-wide application settings in one shared state object, which the static methods
 * read and write. Focus changes take a longer path: they are posted to MainThreadQueue and applied
 * when it is drained. OpenURL checks the form of a link and appends accepted ones to the list that
 * OpenedUrls returns. Reset puts the defaults back and is registered as a reset hook.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <cctype>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

// Only the two atomics may be touched off the main thread, by Quit and SimulateFocusChange. The
// other members have no lock.
struct ApplicationState {
    std::filesystem::path dataPath;
    std::filesystem::path settingsPath = Application::kDefaultSettingsFolder;
    bool focused = true;
    std::function<void(bool)> focusHandler;
    std::vector<std::string> openedUrls;
    InternetReachability reachability = InternetReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    std::atomic<bool> quitRequested{false};
    // Bumped by Reset so that focus changes queued before it do not leak into
    // the next test or session.
    std::atomic<unsigned> generation{0};
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the casts to unsigned
        // char.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool HasSpaceOrControl(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; unsigned, they pass, so UTF-8 text is accepted.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return true;
    }
    return false;
}

// Host of an absolute link's authority ("user@host:port"), empty when absent
// or when the port is not numeric.
std::string_view HostOf(std::string_view authority) {
    // The last '@' ends the user part, so "a@b@host" yields "host".
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host;
    std::string_view rest;
    // A bracketed IPv6 address contains colons itself, so the port is looked for after the
    // bracket: "[::1]:80" gives host "::1" and rest ":80".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    }
    if (!rest.empty()) {
        if (rest.front() != ':') return {};
        for (char c : rest.substr(1))
            if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    }
    return host;
}

}  // namespace

const std::filesystem::path& Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }

const std::filesystem::path& Application::SettingsPath() { return State().settingsPath; }
void Application::SetSettingsPath(std::filesystem::path path) { State().settingsPath = std::move(path); }

bool Application::HasFocus() { return State().focused; }

void Application::SetFocusHandler(std::function<void(bool)> handler) { State().focusHandler = std::move(handler); }

void Application::SimulateFocusChange(bool focused) {
    // Read when posting, not inside the callback, where it would always match the current value.
    const unsigned generation = State().generation.load();
    MainThreadQueue::Post([focused, generation] {
        ApplicationState& state = State();
        // Compared at drain time: with focus true, posting false then true calls the handler
        // twice, while posting true alone does nothing.
        if (state.generation.load() != generation || state.focused == focused) return;
        state.focused = focused;
        // A copy, so a handler that replaces itself stays alive for this call.
        if (std::function<void(bool)> handler = state.focusHandler) handler(focused);
    });
}

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested.load(); }

bool Application::OpenURL(std::string_view url) {
    const std::size_t colon = url.find(':');
    const std::string_view scheme = colon == std::string_view::npos ? std::string_view{} : url.substr(0, colon);
    // A link without a colon has an empty scheme and is refused here, so colon is a valid index
    // below.
    if (!EqualsIgnoreCase(scheme, "http") && !EqualsIgnoreCase(scheme, "https")) {
        Log::Warning("[Application]: refused to open link with unsupported scheme");
        return false;
    }
    if (HasSpaceOrControl(url)) {
        Log::Warning("[Application]: refused to open link containing spaces or control characters");
        return false;
    }
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) {
        Log::Warning("[Application]: refused to open link that is not absolute");
        return false;
    }
    rest.remove_prefix(2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (HostOf(authority).empty()) {
        Log::Warning("[Application]: refused to open link without a valid host");
        return false;
    }
    State().openedUrls.emplace_back(url);
    return true;
}

// A reference to the live list: later OpenURL calls extend it and Reset empties it.
const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

InternetReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(InternetReachability reachability) { State().reachability = reachability; }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// Restores each member by hand, so a new member of ApplicationState needs a line here too.
void Application::Reset() {
    ApplicationState& state = State();
    state.dataPath.clear();
    state.settingsPath = kDefaultSettingsFolder;
    state.focused = true;
    state.focusHandler = nullptr;
    state.openedUrls.clear();
    state.reachability = InternetReachability::ReachableViaLocalAreaNetwork;
    state.targetFrameRate = -1;
    state.quitRequested = false;
    // Incremented, never set back to 0, so an old callback cannot match again soon. This also
    // stops focus changes already in Drain's batch, which MainThreadQueue::Reset cannot drop.
    ++state.generation;
}

namespace {

const ResetHook kResetHook{"Application", &Application::Reset, {&MainThreadQueue::Reset}};

}  // namespace

}  // namespace engine
