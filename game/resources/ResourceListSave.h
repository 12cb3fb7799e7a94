#pragma once

#include <vector>

#include "game/core/save/ISaveObject.h"
#include "game/resources/Resource.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

// A saved list of resources: {"saveCost":[{"currency":1,"amount":5},...]} in
// list order. Owners work on `Resources` and call Init once right after
// fetching the record; the store calls Flush before it writes. Purchase
// points and storages derive their records from it.
class ResourceListSave : public ISaveObject {
public:
    // The only saved field.
    std::vector<Resource> saveCost;

    // Takes the saved entries (none for a record made in this run).
    virtual void Init();
    void Flush() override;
    void Fields(RecordFields& fields) override { fields.Field("saveCost", saveCost); }

    ResourcesList& Resources() { return resources; }
    const ResourcesList& Resources() const { return resources; }
    void SetResources(ResourcesList list) { resources = std::move(list); }

private:
    ResourcesList resources;
};

}  // namespace Veltrane
