/*
 * Finds the element by comparing its address with those the card owns; the kept pointer is never
 * dereferenced, so it may dangle harmlessly until Get is called.
 */
#include "document/ElementHandle.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"

CElementHandle::CElementHandle(const CCardElement* e)
    : m_pElement(e), m_nRevision(e != nullptr ? e->Revision() : 0)
{
}

CCardElement* CElementHandle::Get(const CCardDoc& doc) const
{
    if (m_pElement == nullptr) return nullptr;
    for (const auto& e : doc.m_elements) {
        if (e.get() == m_pElement) return e->Revision() == m_nRevision ? e.get() : nullptr;
    }
    return nullptr;
}
