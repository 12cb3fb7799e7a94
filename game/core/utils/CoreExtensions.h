/*
 * Gathers static helpers for vectors, transforms, colours, text, random picks, collections and
 * scroll views; the class declares no data members of its own. The collection templates work on
 * anything with size() and indexing, and those that build a new collection return a std::vector
 * whatever the source type. Several are thin layers over others: Remove runs Filter, DropLast runs
 * SubArray, both sorts start from MakeCopy, and GetRandomItem, Shuffle and FindRandomOrder draw
 * through RandomIndex. On a miss, Find and FindRandomOrder give a default-constructed element and
 * IndexOf gives -1, so callers must tell these from real results.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/utils/EnumUtils.h"

namespace Veltrane {

// An array or list: anything with a size and indexed access.
template <class C>
concept IndexedCollection = requires(const C& c, std::size_t i) {
    { c.size() } -> std::convertible_to<std::size_t>;
    // Indexing is tried on a const object, so std::map, whose operator[] may insert, does not
    // qualify; the dictionary helpers therefore take an unconstrained Map. Iterators are not
    // required, so the loops below go by index.
    c[i];
};

// Small helpers every subsystem shares. Vectors, colours and rotations are
// values: the helpers return new ones. Helpers on transforms, rectangles and
// graphics change the object.
class CoreExtensions {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;
    using Color = engine::Color;

    // ---------------------------------------------------------------- vectors

    static Vector3 SetX(Vector3 vector, float value) { return {value, vector.y, vector.z}; }
    static Vector3 SetY(Vector3 vector, float value) { return {vector.x, value, vector.z}; }
    static Vector3 SetZ(Vector3 vector, float value) { return {vector.x, vector.y, value}; }
    static Vector2 SetX(Vector2 vector, float value) { return {value, vector.y}; }
    static Vector2 SetY(Vector2 vector, float value) { return {vector.x, value}; }
    static Vector3 AddToX(Vector3 vector, float value) { return {vector.x + value, vector.y, vector.z}; }
    static Vector3 AddToY(Vector3 vector, float value) { return {vector.x, vector.y + value, vector.z}; }
    static Vector3 AddToZ(Vector3 vector, float value) { return {vector.x, vector.y, vector.z + value}; }
    static Vector2 AddToX(Vector2 vector, float value) { return {vector.x + value, vector.y}; }
    static Vector2 AddToY(Vector2 vector, float value) { return {vector.x, vector.y + value}; }
    static Vector3 MultX(Vector3 vector, float value) { return {vector.x * value, vector.y, vector.z}; }
    static Vector3 MultY(Vector3 vector, float value) { return {vector.x, vector.y * value, vector.z}; }
    static Vector3 MultZ(Vector3 vector, float value) { return {vector.x, vector.y, vector.z * value}; }
    static Vector2 MultX(Vector2 vector, float value) { return {vector.x * value, vector.y}; }
    static Vector2 MultY(Vector2 vector, float value) { return {vector.x, vector.y * value}; }
    static Vector3 Mult(Vector3 vector, Vector3 value) { return Vector3::Scale(vector, value); }
    static Vector3 AddFloat(Vector3 vector, float floatValue) {
        return {vector.x + floatValue, vector.y + floatValue, vector.z + floatValue};
    }
    static Vector2 AddFloat(Vector2 vector, float floatValue) { return {vector.x + floatValue, vector.y + floatValue}; }
    // The vector passed in has no effect on the result: (1, 2, 3) with 5 gives (5, 5, 5).
    static Vector3 SetAll(Vector3, float valueOfXYZ) { return {valueOfXYZ, valueOfXYZ, valueOfXYZ}; }
    static Vector3 ToVector3(float value) { return {value, value, value}; }
    // The cast selects the float overload; without it the call would pick this int overload again
    // and never end.
    static Vector3 ToVector3(int value) { return ToVector3(static_cast<float>(value)); }
    static Vector2 ToVector2(float value) { return {value, value}; }
    static Vector2 ToVector2(int value) { return ToVector2(static_cast<float>(value)); }
    static Vector3 ToVector3(Vector2 vector, float z) { return {vector.x, vector.y, z}; }
    // The z component lands in the y of the result: (1, 2, 3) gives (1, 3).
    static Vector2 xz(Vector3 vector) { return {vector.x, vector.z}; }
    static Vector2 xy(Vector3 vector) { return {vector.x, vector.y}; }
    static Vector2 xy(Vector4 vector) { return {vector.x, vector.y}; }
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6).
    static Vector3 xyz(Vector4 vector) { return {vector.x, vector.y, vector.z}; }
    // The screen point (x, y) at depth z, through the main camera; without
    // one, logged and the point itself.
    static Vector3 ToWorldPosition(Vector3 vector, float z);

    // ---------------------------------------------------------------- transforms and objects

    static engine::Transform* ResetLocal(engine::Transform* transform);
    static engine::Transform* ResetGlobal(engine::Transform* transform);
    static engine::Transform* SetPositionX(engine::Transform* transform, float value);
    static engine::Transform* SetPositionY(engine::Transform* transform, float value);
    static engine::Transform* SetPositionZ(engine::Transform* transform, float value);
    static void FlipX(engine::Transform* transform, bool flip);
    static void FlipY(engine::Transform* transform, bool flip);
    // None for an index outside the children.
    static engine::Transform* TryGetChild(engine::Transform* transform, int index);

    // The object must not be null, as it is dereferenced at once. AddComponent runs only when the
    // lookup gives null, so a component that is already there comes back with its settings
    // untouched.
    template <class T>
    static T* GetOrSetComponent(engine::GameObject* object) {
        if (T* found = object->GetComponent<T>()) return found;
        return object->AddComponent<T>();
    }

    // ---------------------------------------------------------------- rectangles and graphics

    static void SetWidth(engine::Graphic* graphic, float width);
    static float GetWidth(engine::Graphic* graphic);
    static float GetWidth(engine::RectTransform* rectTransform);
    static engine::RectTransform* SetAnchoredPositionX(engine::Graphic* graphic, float value);
    static engine::RectTransform* SetAnchoredPositionY(engine::Graphic* graphic, float value);
    static engine::RectTransform* SetAnchoredPositionX(engine::RectTransform* rectTransform, float value);
    static engine::RectTransform* SetAnchoredPositionY(engine::RectTransform* rectTransform, float value);
    static float GetAnchoredPositionX(engine::Graphic* graphic);
    static engine::Graphic* SetAlpha(engine::Graphic* graphic, float a);

    // ---------------------------------------------------------------- colours

    static Color SetAlpha(Color color, float aValue) { return {color.r, color.g, color.b, aValue}; }
    // A 0..255 integer becomes a fraction.
    static Color SetAlpha(Color color, int aValue) { return SetAlpha(color, static_cast<float>(aValue) / 255.0f); }
    // A byte is stored as it is, 0..255, not divided: callers rely on it.
    static Color SetAlpha(Color color, std::uint8_t aValue) { return SetAlpha(color, static_cast<float>(aValue)); }
    // "#RRGGBB"; alpha is not written.
    static std::string ToHex(Color color);

    // ---------------------------------------------------------------- texts

    // "myCoolName" -> "my Cool Name".
    static std::string AddSpaces(std::string_view value);
    // The text between the brackets of the first (greedy) "[...]"; empty,
    // and logged, when there is none.
    static std::string FindStringInsideBrackets(std::string_view value);

    // ---------------------------------------------------------------- enumerations

    // Parses a member name of T (or its number); empty text gives the default
    // quietly, unparsable text gives it with a log line.
    template <class T>
    static T ToEnum(std::string_view value, bool ignoreCase, T defaultValue) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        static_assert(ReflectedEnum<T>, "T needs a table of names (EnumEntries)");
        const std::string_view text = Trim(value);
        if (text.empty()) return defaultValue;
        // The first matching entry wins, so when a match ignores case and two names differ only in
        // case, the one listed earlier is returned.
        for (const auto& entry : EnumUtils::Entries<T>())
            if (NamesMatch(entry.name, text, ignoreCase)) return entry.value;
        std::int64_t number = 0;
        // Reached only when no name matched. The number is cast without a look at the table, so
        // the result can be a value that no entry names.
        if (engine::NumberText::TryParseInt64(text, number)) return static_cast<T>(number);
        engine::Log::Info("[CoreExtensions]: \"" + std::string(value) + "\" is not a value of the enumeration.");
        return defaultValue;
    }

    // ---------------------------------------------------------------- random picks

    template <IndexedCollection C>
    static decltype(auto) GetRandomItem(C& collection) {
        // The collection must hold at least one element, since an empty one has no index to draw.
        // decltype(auto) passes on what operator[] returns, so for a std::vector the caller gets a
        // reference into the collection, not a copy.
        return collection[RandomIndex(collection.size())];
    }
    // With three elements, index 1 gives the second one, while -1 or 3 falls back to a random
    // pick. The fallback needs a non-empty collection, just as GetRandomItem does.
    template <IndexedCollection C>
    static decltype(auto) GetByIndexOrRandom(C& collection, int index) {
        return IsInRange(collection, index) ? collection[static_cast<std::size_t>(index)] : GetRandomItem(collection);
    }
    // Shuffles in place from the back: each pass picks one of the first n elements and swaps it
    // into slot n - 1, which later passes no longer touch. Empty and one-element collections are
    // left alone because the loop needs n > 1.
    template <IndexedCollection C>
    static void Shuffle(C& collection) {
        for (std::size_t n = collection.size(); n > 1; --n) {
            // k may equal n - 1, which leaves the element where it is. Leaving that case out would
            // make some orders impossible, the unchanged one among them.
            const std::size_t k = RandomIndex(n);
            std::swap(collection[n - 1], collection[k]);
        }
    }
    // More indices than elements can never be drawn: the count is clamped, with an error.
    template <IndexedCollection C>
    static std::vector<int> GetUniqueRandomObjectIDs(const C& collection, int count) {
        std::vector<int> ids;
        const int available = static_cast<int>(collection.size());
        // The clamp is what lets the drawing below finish: once every index was taken, the search
        // for a free one would never end.
        if (count > available) {
            engine::Log::Error("[CoreExtensions]: asked for " + engine::NumberText::ToString(count) +
                               " distinct elements of a collection of " + engine::NumberText::ToString(available) +
                               ".");
            count = available;
        }
        // A zero or negative count skips the loop and gives an empty list.
        for (int i = 0; i < count; ++i) {
            // A drawn index that is already in the list is drawn again. At this point fewer than
            // available indices are taken, so a free one exists, but repeats grow frequent as
            // count nears available. Drawing 3 of 4 may need several tries for the last, with only
            // two indices still free.
            int k = engine::Random::Range(0, available);
            while (std::find(ids.begin(), ids.end(), k) != ids.end()) k = engine::Random::Range(0, available);
            ids.push_back(k);
        }
        return ids;
    }
    // Distinct means distinct positions: if the collection holds equal elements, the result can
    // hold equal values too. The items are copies, in the order in which their indices were drawn,
    // and a count that is too large is clamped by GetUniqueRandomObjectIDs.
    template <IndexedCollection C>
    static auto GetUniqueRandomObjects(const C& collection, int count) {
        std::vector<std::decay_t<decltype(collection[0])>> items;
        for (int id : GetUniqueRandomObjectIDs(collection, count))
            items.push_back(collection[static_cast<std::size_t>(id)]);
        return items;
    }
    // Visits the elements in a random order, each once; the first that passes wins.
    template <IndexedCollection C, class F>
    static auto FindRandomOrder(const C& collection, F&& action) {
        using T = std::decay_t<decltype(collection[0])>;
        // Holds the indices not yet visited, so the collection itself is never reordered.
        std::vector<std::size_t> left(collection.size());
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
        while (!left.empty()) {
            // k is a place in left, not in the collection. From left = [0, 1, 2], k = 1 visits
            // element 1 and leaves [0, 2]; k = 1 in the next pass then means element 2.
            const std::size_t k = RandomIndex(left.size());
            const std::size_t i = left[k];
            // Erased before the test, so a rejected element is not offered again and the loop ends
            // after at most size() passes.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            if (action(collection[i])) return T(collection[i]);
        }
        // Nothing passed, or the collection was empty. The element type must be
        // default-constructible, and a caller cannot tell this result from a matching element that
        // equals the default.
        return T{};
    }
    // The sign alone: +1 when Value() * value < 0.5, so 0 and every negative
    // value always give +1.
    static int SetRandomSign(int value) { return engine::Random::Value() * static_cast<float>(value) < 0.5f ? 1 : -1; }
    // With value 1, a draw of 0.3 gives +1 and a draw of 0.7 gives -1. With value 10, only draws
    // below 0.05 give +1, so larger values lean toward -1.
    static float SetRandomSign(float value) { return engine::Random::Value() * value < 0.5f ? 1.0f : -1.0f; }
    static double SetRandomSign(double value) {
        return static_cast<double>(engine::Random::Value()) * value < 0.5 ? 1.0 : -1.0;
    }
    static Vector3 GetRandomPosition(const engine::Bounds& box);
    static Vector3 GetRandomPosition(const engine::Bounds& box, engine::Quaternion rotation, float offset);
    static Vector3 GetRandomPositionAroundObject(Vector3 position, float radius);
    static Vector3 GetRandomPositionAroundObject(Vector3 position, float minRadius, float maxRadius);

    // ---------------------------------------------------------------- arrays, lists, dictionaries

    template <IndexedCollection C>
    static bool IsNullOrEmpty(const C* collection) {
        // The null test has to come first, because size() is read through the pointer.
        return collection == nullptr || collection->size() == 0;
    }
    // A pointer has no size() and fails the concept here, so pointers go to the overload above and
    // objects come to this one.
    template <IndexedCollection C>
    static bool IsNullOrEmpty(const C& collection) {
        return collection.size() == 0;
    }
    // For three elements 0, 1 and 2 pass, while -1 and 3 fail; for an empty collection no index
    // passes.
    template <IndexedCollection C>
    static bool IsInRange(const C& collection, int value) {
        return value >= 0 && static_cast<std::size_t>(value) < collection.size();
    }
    template <IndexedCollection C>
    static bool IsLast(const C& collection, int index) {
        // The signed subtraction turns an empty collection into -1 instead of a huge unsigned
        // number, so no index from 0 up counts as last there.
        return static_cast<std::ptrdiff_t>(index) == static_cast<std::ptrdiff_t>(collection.size()) - 1;
    }
    // The collection must not be empty: size() - 1 is unsigned and would wrap to a huge index. For
    // a std::vector the result is a reference to the stored element.
    template <IndexedCollection C>
    static decltype(auto) Last(C& collection) {
        return collection[collection.size() - 1];
    }
    // Stops at the first element that passes, so searchFun may not see the rest; an empty
    // collection gives false.
    template <IndexedCollection C, class F>
    static bool Has(const C& collection, F&& searchFun) {
        for (std::size_t i = 0; i < collection.size(); ++i)
            if (searchFun(collection[i])) return true;
        return false;
    }
    // Returns a copy of the first element that passes, so changing it does not change the
    // collection. Use Has or IndexOf when a miss must be told apart from a stored default value.
    template <IndexedCollection C, class F>
    static auto Find(const C& collection, F&& action) {
        using T = std::decay_t<decltype(collection[0])>;
        for (std::size_t i = 0; i < collection.size(); ++i)
            if (action(collection[i])) return T(collection[i]);
        return T{};
    }
    // Gives the lowest index when several elements are equal to t: looking for 7 in [4, 7, 7]
    // gives 1.
    template <IndexedCollection C, class T>
    static int IndexOf(const C& collection, const T& t) {
        for (std::size_t i = 0; i < collection.size(); ++i)
            if (collection[i] == t) return static_cast<int>(i);
        return -1;
    }
    // Copies the elements that pass and keeps their order; the source is unchanged.
    template <IndexedCollection C, class F>
    static auto Filter(const C& collection, F&& func) {
        std::vector<std::decay_t<decltype(collection[0])>> kept;
        for (std::size_t i = 0; i < collection.size(); ++i)
            if (func(collection[i])) kept.push_back(collection[i]);
        return kept;
    }
    // Drops every element equal to itemToRemove, not just the first: removing 1 from [1, 2, 1]
    // gives [2]. The result is a new vector, so a caller that ignores it has removed nothing.
    template <IndexedCollection C, class T>
    static auto Remove(const C& collection, const T& itemToRemove) {
        return Filter(collection, [&](const auto& item) { return !(item == itemToRemove); });
    }
    template <IndexedCollection C>
    static auto DropLast(const C& collection, int count) {
        // Signed, so dropping more than there is goes below zero instead of wrapping. With five
        // elements, a count of 2 keeps the first 3, and a count of 9 gives -4, which becomes an
        // empty result without an error log. A negative count asks for more than the data holds
        // and ends in SubArray's error.
        const std::ptrdiff_t keep = static_cast<std::ptrdiff_t>(collection.size()) - count;
        return SubArray(collection, 0, keep > 0 ? static_cast<int>(keep) : 0);
    }
    // A range outside the data is logged and gives an empty array.
    template <IndexedCollection C>
    static auto SubArray(const C& data, int index, int length) {
        std::vector<std::decay_t<decltype(data[0])>> part;
        // The signs are tested before the casts, since a negative int would turn into a huge
        // unsigned value. With five elements, index 3 and length 2 reach exactly 5 and pass, while
        // length 3 reaches 6 and is refused. Index 5 with length 0 is a valid empty range.
        if (index < 0 || length < 0 ||
            static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size()) {
            engine::Log::Error("[CoreExtensions]: SubArray range lies outside the data.");
            return part;
        }
        for (int i = 0; i < length; ++i) part.push_back(data[static_cast<std::size_t>(index + i)]);
        return part;
    }
    template <IndexedCollection C, class F>
    static auto Convert(const C& collection, F&& converter) {
        // The call inside decltype is never run; it only supplies the result type, so an empty
        // collection is fine here.
        std::vector<std::decay_t<decltype(converter(collection[0]))>> converted;
        for (std::size_t i = 0; i < collection.size(); ++i) converted.push_back(converter(collection[i]));
        return converted;
    }
    // Integer or float, as sumFun gives.
    template <IndexedCollection C, class F>
    static auto Sum(const C& collection, F&& sumFun) {
        // Starts at zero, which is also the result for an empty collection. The total has the type
        // sumFun returns, so int terms are added up in an int and their total must fit in one.
        std::decay_t<decltype(sumFun(collection[0]))> total{};
        for (std::size_t i = 0; i < collection.size(); ++i) total += sumFun(collection[i]);
        return total;
    }
    // Sorted copies by the key sortFun gives; the collection is unchanged.
    template <IndexedCollection C, class F>
    static auto Sort(const C& collection, F&& sortFun) {
        auto copy = MakeCopy(collection);
        // std::sort is not stable, so elements with equal keys can end up in any order. sortFun
        // runs again for each comparison and must give the same key for the same element
        // throughout.
        std::sort(copy.begin(), copy.end(), [&](const auto& a, const auto& b) { return sortFun(a) < sortFun(b); });
        return copy;
    }
    template <IndexedCollection C, class F>
    static auto SortRevese(const C& collection, F&& sortFun) {
        auto copy = MakeCopy(collection);
        // The two sides are swapped rather than the result negated: equal keys must compare false
        // both ways, as std::sort requires, and a negated < would give true for them.
        std::sort(copy.begin(), copy.end(), [&](const auto& a, const auto& b) { return sortFun(b) < sortFun(a); });
        return copy;
    }
    // The result is a std::vector even when the source is another container, which gives the sorts
    // the iterators they need. Elements are copied one by one, so pointers in the copy still refer
    // to the same objects.
    template <IndexedCollection C>
    static auto MakeCopy(const C& collection) {
        std::vector<std::decay_t<decltype(collection[0])>> copy;
        for (std::size_t i = 0; i < collection.size(); ++i) copy.push_back(collection[i]);
        return copy;
    }
    // The same object, or the same elements in the same order; a missing
    // collection equals only another missing one.
    template <IndexedCollection A, IndexedCollection B>
    static bool ArraysEqual(const A* a1, const B* a2) {
        // The casts allow the comparison when A and B are different types. Two null pointers also
        // compare equal here, so below this line at most one of them is null.
        if (static_cast<const void*>(a1) == static_cast<const void*>(a2)) return true;
        // The null tests must stay ahead of the size() calls, which dereference both pointers.
        if (a1 == nullptr || a2 == nullptr || a1->size() != a2->size()) return false;
        for (std::size_t i = 0; i < a1->size(); ++i)
            if (!((*a1)[i] == (*a2)[i])) return false;
        return true;
    }
    // The addresses go to the pointer overload, because a pointer fails the concept here; the call
    // therefore does not return to itself.
    template <IndexedCollection A, IndexedCollection B>
    static bool ArraysEqual(const A& a1, const B& a2) {
        return ArraysEqual(&a1, &a2);
    }
    // The action gets the element itself and may change it when C is not const. size() is read
    // again on each pass, so elements appended by the action are visited too.
    template <IndexedCollection C, class F>
    static void ForEach(C& collection, F&& action) {
        for (std::size_t i = 0; i < collection.size(); ++i) action(collection[i]);
    }
    // One log line per element.
    template <IndexedCollection C, class F>
    static void Display(const C& collection, F&& function) {
        // The function's result must be convertible to std::string; a number has to be turned into
        // text by the caller.
        for (std::size_t i = 0; i < collection.size(); ++i) engine::Log::Info(std::string(function(collection[i])));
    }
    // With a standard map, operator[] inserts a zero for a missing key before the addition. If "a"
    // holds 3, adding 2 stores and returns 5; if "a" is missing, it stores and returns 2.
    template <class Map, class K>
    static int AddOrAdjust(Map& dictionary, const K& key, int value) {
        return dictionary[key] += value;
    }
    // Inserts the key or overwrites its old value, and returns the value now stored.
    template <class Map, class K>
    static int AddOrSet(Map& dictionary, const K& key, int value) {
        return dictionary[key] = value;
    }
    // The action must not add or remove entries, since the loop is walking the dictionary's
    // iterators; the same holds for ForEachValue.
    template <class Map, class F>
    static void ForEachKey(const Map& dictionary, F&& action) {
        for (const auto& [key, value] : dictionary) action(key);
    }
    template <class Map, class F>
    static void ForEachValue(const Map& dictionary, F&& action) {
        for (const auto& [key, value] : dictionary) action(value);
    }

    // ---------------------------------------------------------------- scroll views

    // Puts the content so that the point (plus the offsets) shows at the
    // viewport's origin, along the enabled axes only.
    static void SnapToTarget(engine::ScrollRect* scrollView, Vector3 target, float offsetX = 0.0f,
                             float offsetY = 0.0f);
    static void SnapTargetTop(engine::ScrollRect* scrollView, engine::RectTransform* target, float offsetX = 0.0f,
                              float offsetY = 0.0f);
    static void SnapTargetBottom(engine::ScrollRect* scrollView, engine::RectTransform* target, float offsetX = 0.0f,
                                 float offsetY = 0.0f);
    static bool IsTargetHigherThanViewport(engine::ScrollRect* scrollView, engine::RectTransform* target);
    static bool IsTargetLowerThanViewport(engine::ScrollRect* scrollView, engine::RectTransform* target);
    // The anchored position of the content that SnapToTarget sets; the
    // tweened snaps animate toward it.
    static Vector2 SnapPosition(engine::ScrollRect* scrollView, Vector3 target, float offsetX, float offsetY);

    // ---------------------------------------------------------------- debugging

    // C++ objects carry no field list to walk: the dump names the type and
    // lists the fields the caller hands in. A missing object gives "NULL".
    struct DebugField {
        std::string name;
        std::string value;  // "NULL" when missing
        // A std::vector may have the type still being defined as its element, which lets fields
        // nest to any depth.
        std::vector<DebugField> children;
    };
    static std::string ObjectToString(const std::string& typeName, const std::vector<DebugField>* fields, int maxDepth);
    static std::string GetFields(int depth, int maxDepth, const std::string& space,
                                 const std::vector<DebugField>& fields);

private:
    // The count must be at least 1 and fit in an int. Callers use the result directly as an index,
    // so they rely on Range leaving out its upper bound.
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }
    static std::string_view Trim(std::string_view text);
    static bool NamesMatch(std::string_view name, std::string_view text, bool ignoreCase);
};

}  // namespace Veltrane
