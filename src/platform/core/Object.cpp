/*
 * Creates objects and tests ancestry from static class records, linked by base pointers up to
 * CObject, whose null base ends the chain.
 */
#include "platform/core/Object.h"


const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

void CObject::Serialize(CArchive&) {}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr) return nullptr;
    return std::unique_ptr<CObject>(m_pfnCreateObject());
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        // Records are compared by address, not name; a class counts as derived from itself.
        if (cls == base) return true;
    }
    return false;
}
