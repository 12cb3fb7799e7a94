/*
 * Writes each attribution call as one JSON object and answers initialisation with success through
 * the main-thread queue. Every method builds its object from Line, adds its own fields and hands
 * it to Write, which appends it to the file. The Track... calls also log a short summary first.
 */
#include "services/attribution/OfflineAttributionService.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "services/core/ServiceDelivery.h"

namespace services {

namespace {

// Gives 0.0 when no engine exists, so calls can still be written before start-up or after
// shutdown.
double RealNow() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current != nullptr ? current->clocks().realtimeSinceStartup : 0.0;
}

// ordered_json keeps insertion order, so "time" and "call" lead every line and the caller's fields
// follow in the order they are set.
nlohmann::ordered_json Line(const char* call) {
    nlohmann::ordered_json line;
    line["time"] = RealNow();
    line["call"] = call;
    return line;
}

// Absent properties leave the key out altogether, while a present but empty map is written as {}.
void AddProperties(nlohmann::ordered_json& line, const std::optional<AttributionProperties>& properties) {
    if (properties) line["customProperties"] = *properties;
}

}  // namespace

OfflineAttributionService::OfflineAttributionService() = default;
OfflineAttributionService::~OfflineAttributionService() = default;

void OfflineAttributionService::Write(nlohmann::ordered_json line) { file_.Append(line); }

// The key parameter is left unnamed, here and in Initialize, so the body cannot write it out by
// accident.
void OfflineAttributionService::PreInitialize(std::string_view) { Write(Line("PreInitialize")); }

void OfflineAttributionService::Initialize(std::string_view, AttributionConfig config) {
    nlohmann::ordered_json line = Line("Initialize");
    line["debugMode"] = config.debugMode;
    line["logEnabled"] = config.logEnabled;
    line["gdprArea"] = config.gdprArea;
    Write(std::move(line));
    std::weak_ptr<int> alive = alive_;
    // The line is already written by now; only the answer waits. If the service is destroyed
    // before the queue runs, the expired token suppresses both the log message and the callback.
    // An empty callback is allowed, and the message is still logged.
    ServiceDelivery::Post([alive, done = std::move(config.onInitCompleted)] {
        if (alive.expired()) return;
        engine::Log::Info("[Attribution]: initialised");
        if (done) done(0);
    });
}

void OfflineAttributionService::SetGdprArea(bool inArea) {
    nlohmann::ordered_json line = Line("SetGdprArea");
    line["inArea"] = inArea;
    Write(std::move(line));
}

void OfflineAttributionService::TrackAdImpression(const AdImpressionRecord& record) {
    engine::Log::Info("[Attribution]: ad impression, type " + std::to_string(record.ad_type));
    nlohmann::ordered_json line = Line("TrackAdImpression");
    line["ad_platform"] = record.ad_platform;
    line["mediation_platform"] = record.mediation_platform;
    // Optional, so a record without it has no "ad_appid" key rather than a null one.
    if (record.ad_appid) line["ad_appid"] = *record.ad_appid;
    line["ad_id"] = record.ad_id;
    line["ad_type"] = record.ad_type;
    line["ad_ecpm"] = record.ad_ecpm;
    line["currency_type"] = record.currency_type;
    line["is_rendered"] = record.is_rendered;
    AddProperties(line, record.customProperties);
    Write(std::move(line));
}

void OfflineAttributionService::TrackAdClick(const AdClickRecord& record) {
    engine::Log::Info("[Attribution]: ad click, type " + std::to_string(record.ad_type));
    nlohmann::ordered_json line = Line("TrackAdClick");
    line["ad_platform"] = record.ad_platform;
    line["ad_type"] = record.ad_type;
    line["ad_id"] = record.ad_id;
    line["mediation_platform"] = record.mediation_platform;
    AddProperties(line, record.customProperties);
    Write(std::move(line));
}

void OfflineAttributionService::TrackCustomEvent(std::string_view name, const AttributionProperties& attributes) {
    // The log gets the event's name but not its attributes, which go only to the file.
    engine::Log::Info("[Attribution]: custom event " + std::string(name));
    nlohmann::ordered_json line = Line("TrackCustomEvent");
    line["name"] = std::string(name);
    line["attributes"] = attributes;
    Write(std::move(line));
}

}  // namespace services
