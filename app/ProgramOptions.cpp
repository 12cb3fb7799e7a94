/*
 * Turns the command line into a filled-in set of options, or into an exit code when the run should
 * end at once. The caller puts default folders into the options first, and parsing replaces those
 * folders only when others are given. Numbers are written straight into the options; paths and
 * words from a fixed set go through local strings, are checked by CLI11 while it parses, and are
 * translated afterwards. That translation relies on the checks attached to each option.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/text/QuotedText.h"

namespace app {

using engine::QuotedText;

namespace {

// Whole word, locale independent. NaN and the infinities parse, so callers
// must still ask for a finite value.
bool ParseDouble(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// A number check with a message a person can read: CLI11's own ranges print
// the largest double in full and let NaN through.
CLI::Validator FiniteNumber(std::string description, std::function<bool(double)> accepts) {
    // CLI11 takes an empty string as acceptance and other text as the message. The range test
    // comes last, so `accepts` sees only finite numbers.
    return CLI::Validator(
        [description, accepts](std::string& text) -> std::string {
            double value = 0;
            if (ParseDouble(text, value) && std::isfinite(value) && accepts(value)) return {};
            return QuotedText::Of(text) + " is not " + description;
        },
        "");  // the option's own help names the range
}

// Parse takes an empty folder or file string to mean the option was not given; without this check
// an explicit empty value would silently count as absent.
CLI::Validator NotEmpty(std::string what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string { return text.empty() ? "expected " + what + ", not ''" : ""; }, "");
}

}  // namespace

std::filesystem::path ProgramOptions::DefaultDataFolder(const char* xdgDataHome, const char* home) {
    // A relative value is ignored, not resolved, and the home folder is tried next. Null is tested
    // first because a path cannot be built from it.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "veltrane";
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "veltrane";
    return std::filesystem::current_path() / "veltrane-data";
}

// Goes two levels up: /opt/game/bin/veltrane gives /opt/game/config. An empty result, for a path
// that is unknown or has no parent, makes Program::Start leave the settings path unset.
std::filesystem::path ProgramOptions::DefaultConfigFolder(const std::filesystem::path& executable) {
    if (executable.empty() || !executable.has_parent_path()) return {};
    return executable.parent_path().parent_path() / "config";
}

std::optional<int> ProgramOptions::Parse(int argc, const char* const argv[], ProgramOptions& options,
                                         std::ostream& output, std::ostream& errors) {
    CLI::App cli{"veltrane: runs the game headless, frame by frame, and prints its log."};
    cli.footer(
        "Exit codes: 0 when the time is up or the game quits (also after SIGINT or SIGTERM), 1 when the data\n"
        "folder or the input script cannot be used, 2 when the command line is wrong.");
    std::string logLevel = "info";
    std::string dataDir;
    std::string inputScript;
    std::string control = "keyboard";
    std::string ads = "offline";
    std::string configDir;
    // capture_default_str copies the value held at this point into the help, so `options` must
    // carry its defaults before Parse is called.
    cli.add_option("--seconds", options.seconds, "How long to run, in seconds of unscaled time (more than 0)")
        ->check(FiniteNumber("a positive number of seconds", [](double v) { return v > 0; }))
        ->type_name("SECONDS")
        ->capture_default_str();
    cli.add_flag("--realtime", options.realtime, "Pace frames by the wall clock (default: as fast as possible)");
    cli.add_option("--dt", options.dt, "Length of one frame in seconds, from 0.0001 to 1")
        ->check(
            FiniteNumber("a frame length from 0.0001 to 1 second", [](double v) { return v >= 0.0001 && v <= 1.0; }))
        ->type_name("SECONDS")
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the shared random generator, from 0 to 4294967295")
        ->type_name("N")
        ->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for the save and stored preferences (default: a per-user folder)")
        ->check(NotEmpty("a folder"))
        ->type_name("DIR");
    cli.add_option("--input", inputScript, "Text file of timed input lines (keys, sticks, buttons, taps, focus)")
        ->check(NotEmpty("a file"))
        ->type_name("FILE");
    cli.add_option("--control", control,
                   "What steers from the start: keyboard, joystick (the on-screen one), gamepad, or auto (the "
                   "game's own choice, the joystick)")
        ->check(CLI::IsMember({"auto", "keyboard", "joystick", "gamepad"}))
        ->type_name("SOURCE")
        ->capture_default_str();
    cli.add_option("--ads", ads,
                   "offline: no ad ever fills; fill: the primary network's stand-in fills every ad and plays it")
        ->check(CLI::IsMember({"offline", "fill"}))
        ->type_name("MODE")
        ->capture_default_str();
    cli.add_option("--config-dir", configDir,
                   "Folder of the settings files ads.json and analytics.json (default: the program's config/)")
        ->check(NotEmpty("a folder"))
        ->type_name("DIR");
    cli.add_option("--log-level", logLevel, "info, warning, error or none")
        ->check(CLI::IsMember({"info", "warning", "error", "none"}))
        ->type_name("LEVEL")
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError; exit prints it to `output` and returns 0,
        // while faults go to `errors` with a nonzero code.
        const int code = cli.exit(error, output, errors);
        // One code for every fault on the command line; CLI11 numbers each kind.
        return code == 0 ? kExitOk : kExitBadCommandLine;
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    options.inputScript = inputScript;
    if (!configDir.empty()) options.configDir = configDir;
    // Only the four words IsMember admits reach this call.
    engine::Log::ParseLevel(logLevel, options.logLevel);
    // Automatic choice is the absence of a value, so reset clears whatever default was there.
    // IsMember leaves keyboard as the one word for the last branch; a value added to that list
    // without a branch here would act as keyboard.
    if (control == "auto")
        options.boot.input.reset();
    else if (control == "joystick")
        options.boot.input = Veltrane::InputType::UIJoystick;
    else if (control == "gamepad")
        options.boot.input = Veltrane::InputType::Gamepad;
    else
        options.boot.input = Veltrane::InputType::Keyboard;
    options.boot.adsFill = ads == "fill";
    return std::nullopt;
}

}  // namespace app
