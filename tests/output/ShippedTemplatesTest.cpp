/*
 * Opens each template found in the shipped folder as a card document and checks it against the
 * half-size picture stored beside it.
 */
#include "document/CardDoc.h"
#include "output/TemplateFolder.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

TEST(ShippedTemplates, EachOpensAndHasAHalfSizePreview)
{
    CScriptedPrompt prompt;
    const auto templates = FindTemplatesIn(ShippedTemplateFolder(), true);
    // Without a minimum count, an empty or wrongly located folder would let the loop below pass
    // while testing nothing.
    ASSERT_GE(templates.size(), 5u) << ShippedTemplateFolder().toStdString();
    for (const STemplateEntry& entry : templates) {
        CCardDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(entry.path)) << entry.name.toStdString();
        EXPECT_FALSE(doc.m_elements.empty()) << entry.name.toStdString();
        const QImage preview(TemplatePreviewPath(entry.path));
        ASSERT_FALSE(preview.isNull()) << entry.name.toStdString();
        EXPECT_EQ(preview.size(), QSize(doc.m_nCardWidth / 2, doc.m_nCardHeight / 2)) << entry.name.toStdString();
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}
