/*
 * Both lookups rest on CElementKindTable: the class list is copied from it once, while a class
 * name is searched for on each call.
 */
#include "document/CardElementClasses.h"

#include "elements/ElementKindTable.h"

#include <array>

namespace {

// The classes of the kind table, in its order.
const std::array<const CRuntimeClass*, 20>& Classes()
{
    // Built on first use and static, so spans over it stay valid; slots beyond the table's end
    // stay null.
    static const std::array<const CRuntimeClass*, 20> classes = [] {
        std::array<const CRuntimeClass*, 20> list{};
        const auto kinds = CElementKindTable::All();
        for (std::size_t i = 0; i < list.size() && i < kinds.size(); ++i)
            list[i] = kinds[i].runtimeClass;
        return list;
    }();
    return classes;
}

} // namespace

std::span<const CRuntimeClass* const> CardElementClasses()
{
    return Classes();
}

ElementKind KindFromClassName(const char* className)
{
    const ElementKindEntry* entry = CElementKindTable::FindClass(className);
    return entry ? entry->kind : KIND_UNKNOWN;
}
