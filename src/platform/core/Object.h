#pragma once

#include <memory>

class CArchive;
class CObject;

// Run-time class information for serializable objects: the class name and
// schema written into archives and the factory that makes an object when
// one is read. An archive creates only the classes its reader lists.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    static const CRuntimeClass classCObject;
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

// Declares the run-time class of a serializable class.
#define DECLARE_SERIAL(class_name)                                                                           \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##class_name; }                     \
    static CObject* CreateObject();

// Defines it.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                                \
    CObject* class_name::CreateObject() { return new class_name; }                                           \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, &class_name::CreateObject,     \
                                                         &base_class_name::class##base_class_name};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)
