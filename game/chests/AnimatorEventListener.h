#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// Sits next to an animator and turns the animation events of its clips into
// calls of the linked object's operations, by name. The linked object
// publishes the operations it offers (`engine::Component::RegisterOperation`);
// a clip's event calls "OnEvent" here with the operation's name as its text.
class AnimatorEventListener : public engine::Component {
public:
    static constexpr const char* kMissingMethodFormat =
        "Class ({0}) doesn't have the implemented method {1} or has an incorrect access level";

    static constexpr const char* kEventOperation = "OnEvent";

    void Initialise(engine::Component* linkedClass, std::string linkedClassType);
    void CacheMethods(const std::vector<std::string>& names);
    // An animation event: calls the linked object's operation of that name.
    void OnEvent(const std::string& name);

    bool IsCached(std::string_view name) const;

protected:
    void OnWake() override;

private:
    // The linked operation, or none (told with the missing-method line).
    std::function<void()> LookUp(const std::string& name);
    void Cache(const std::string& name, std::function<void()> operation);

    engine::Ref<engine::Component> linkedClass;
    std::string linkedClassType;
    std::unordered_map<int, std::function<void()>> cachedMethods;
};

}  // namespace Veltrane
