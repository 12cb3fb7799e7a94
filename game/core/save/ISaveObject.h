#pragma once

#include "game/core/save/RecordFields.h"

namespace Veltrane {

class RecordFields;

// A persistent record handed out by the save store. Every record class needs
// a constructor without arguments that sets its defaults: a key with no entry
// yet gets a record made that way.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    // Called just before the store turns the record into JSON: copy any
    // run-time state into the saved fields here.
    virtual void Flush() = 0;
    // The saved fields, in declaration order.
    virtual void Fields(RecordFields& fields) = 0;
};

}  // namespace Veltrane
