/*
 * Names the one-byte codes that tag each part of a serialized object graph. The enumerations are
 * unscoped, so a code reads as NrbfRecord::ClassWithId and converts to an integer without a cast.
 * The numbers are fixed by the format: renumbering one would make existing files unreadable.
 */
#pragma once

#include <cstdint>

namespace Veltrane {

// The record, type and primitive codes of the MS-NRBF format, shared by our
// writer and reader.
struct NrbfRecord {
    enum Type : std::uint8_t {
        SerializedStreamHeader = 0,
        ClassWithId = 1,
        SystemClassWithMembers = 2,
        ClassWithMembers = 3,
        SystemClassWithMembersAndTypes = 4,
        ClassWithMembersAndTypes = 5,
        BinaryObjectString = 6,
        BinaryArray = 7,
        MemberPrimitiveTyped = 8,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ObjectNullMultiple256 = 13,
        ObjectNullMultiple = 14,
        ArraySinglePrimitive = 15,
        ArraySingleObject = 16,
        ArraySingleString = 17,
    };
    enum BinaryType : std::uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };
    // The format leaves 4 unused, so the numbering goes from Char straight to Decimal. All four
    // enumerations share the struct's scope, which rules out a second enumerator called String
    // here.
    enum PrimitiveType : std::uint8_t {
        Boolean = 1,
        Byte = 2,
        Char = 3,
        Decimal = 5,
        Double = 6,
        Int16 = 7,
        Int32 = 8,
        Int64 = 9,
        SByte = 10,
        Single = 11,
        TimeSpan = 12,
        DateTime = 13,
        UInt16 = 14,
        UInt32 = 15,
        UInt64 = 16,
        Null = 17,
        PrimitiveString = 18,
    };
    enum ArrayType : std::uint8_t {
        SingleArray = 0,
        JaggedArray = 1,
        RectangularArray = 2,
        SingleOffsetArray = 3,
        JaggedOffsetArray = 4,
        RectangularOffsetArray = 5,
    };
};

}  // namespace Veltrane
