#pragma once

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "elements/LineElement.h"
#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"
#include "properties/LinePage.h"
#include "properties/ObjectPropSheet.h"
#include "properties/PropertyMessages.h"
#include "properties/ShadowParams.h"

#include <QtCore/QBuffer>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Stands where the canvas stands: applies as the canvas does (only to the
// loaded element while it heads the selection, one undo level per apply) on
// a real document, and records every call.
class RecordingCanvas final : public CPropertyMessages {
public:
    explicit RecordingCanvas(CCardDoc& doc) : m_doc(doc) {}

    bool OnApplyProperties(CObjectPropSheet& sheet, int mode, bool typingOn) override
    {
        calls << QStringLiteral("apply %1").arg(mode) + (typingOn ? "+" : "");
        CCardElement* head = m_doc.SelectionHead();
        if (head == nullptr || head != sheet.LoadedElement()) return false;
        m_doc.SaveUndoSnapshot(0);
        sheet.ApplyPages(head, mode);
        return true;
    }
    void OnApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo) override
    {
        calls << QStringLiteral("shadow to all %1 %2").arg(shadow.color).arg(joinLastUndo);
    }
    void OnApplyEffect(const CCardElement*, int effect, const EffectParams&) override
    {
        calls << QStringLiteral("effect %1").arg(effect);
    }
    void OnEffectPreview(const CCardElement*, int code) override
    {
        calls << QStringLiteral("preview %1").arg(code);
    }

    QStringList calls;

private:
    CCardDoc& m_doc;
};

// A document, a sheet whose changes go to a recording canvas, and the
// prompt that answers its messages.
struct SheetFixture : ::testing::Test {
    CScriptedPrompt prompt;
    CCardDoc doc;
    RecordingCanvas canvas{doc};
    std::unique_ptr<CObjectPropSheet> sheet;

    void SetUp() override
    {
        sheet = std::make_unique<CObjectPropSheet>(nullptr, KIND_UNKNOWN);
        sheet->SetMessageTarget([this]() -> CPropertyMessages* { return &canvas; });
        sheet->resize(240, 700);
        sheet->show();
    }

    template <class T> T* Add(std::unique_ptr<T> e)
    {
        T* raw = e.get();
        e->m_nPanel = 1;
        doc.m_elements.push_back(std::move(e));
        return raw;
    }
    // Selects e alone and shows its pages, as the selection signal does.
    void Select(CCardElement* e)
    {
        doc.SelectOnly(e);
        sheet->ShowElement(e);
    }
    // The element as its file bytes, the lock flag after them.
    static QByteArray Bytes(CCardElement* e)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            CArchive ar(&buffer, CArchive::store);
            e->Serialize(ar);
        }
        return buffer.data() + (e->m_bLocked ? "L" : "-");
    }
    // The document's only element (after an undo it is another object).
    CCardElement* Only() const { return doc.m_elements.size() == 1 ? doc.m_elements.front().get() : nullptr; }
};

// A line selected on the card with its page in front.
struct LineFixture : SheetFixture {
    CLineElement* line = nullptr;
    CLinePage* page = nullptr;

    void SetUp() override
    {
        SheetFixture::SetUp();
        line = Add(std::make_unique<CLineElement>(CPoint(100, 120), CPoint(300, 220)));
        line->m_nLineWidth = 3;
        Select(line);
        page = static_cast<CLinePage*>(sheet->Page(CObjectPropSheet::PAGE_LINE));
        canvas.calls.clear();
    }
    CRect Rect() const
    {
        CRect r;
        line->GetRect(&r);
        return r;
    }
};
