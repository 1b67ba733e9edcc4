#include "platform/core/Object.h"

#include <cstring>
#include <vector>

namespace {

std::vector<const CRuntimeClass*>& Registry()
{
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

bool NameIs(const CRuntimeClass* cls, const char* name, int length)
{
    return int(std::strlen(cls->m_lpszClassName)) == length &&
           std::memcmp(cls->m_lpszClassName, name, std::size_t(length)) == 0;
}

} // namespace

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
        if (cls == base) return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name, int length)
{
    for (const CRuntimeClass* cls : Registry()) {
        if (NameIs(cls, name, length)) return cls;
    }
    return nullptr;
}

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    auto& classes = Registry();
    for (const CRuntimeClass*& known : classes) {
        if (std::strcmp(known->m_lpszClassName, cls->m_lpszClassName) == 0) {
            known = cls;
            return;
        }
    }
    classes.push_back(cls);
}
