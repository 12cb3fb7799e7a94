/*
 * Hands out property ids and finds the store that holds the global shader values. Names and ids
 * share one table for the process, guarded by a mutex, while Globals picks the running engine's
 * values or the detached set on each call. Values written without an engine are therefore not the
 * ones read while one runs.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/ShaderGlobals.h"

namespace engine {

namespace {

struct IdTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

IdTable& Table() {
    static IdTable table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    IdTable& table = Table();
    std::lock_guard lock(table.mutex);
    // The id is the name's index in names: with two names known, a new one gets 2. For a known
    // name emplace changes nothing and yields the old id.
    auto [it, added] = table.ids.emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    return it->second;
}

std::string Shader::PropertyName(int id) {
    IdTable& table = Table();
    std::lock_guard lock(table.mutex);
    // Returned as a copy, since names may reallocate once the lock is released.
    return id >= 0 && static_cast<size_t>(id) < table.names.size() ? table.names[static_cast<size_t>(id)]
                                                                   : std::string();
}

namespace {

// Without an engine (tools) the values live for the process.
ShaderProperties& Detached() {
    static ShaderProperties detached;
    return detached;
}

}  // namespace

ShaderProperties& Shader::Globals() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<ShaderGlobals>().values : Detached();
}

void Shader::ResetDetachedGlobals() { Detached() = ShaderProperties{}; }

namespace {

const ResetHook kResetHook{"Shader", &Shader::ResetDetachedGlobals};

}  // namespace

}  // namespace engine
