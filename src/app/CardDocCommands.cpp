/*
 * Connects the drawing-tool commands to the card document and maps a tool's command id back to its
 * element kind. One constant table drives both: Bind walks it to register a handler and a check
 * state for each tool, and ToolKind searches it. A tool added as a row is thus picked up by both.
 */
#include "app/CardDocCommands.h"

#include "app/Resource.h"
#include "app/SpellingCommand.h"
#include "document/CardDoc.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"

namespace {

struct Tool {
    int id;
    ElementKind kind;
    void (CCardDoc::*command)();
};

constexpr Tool kTools[] = {
    {ID_TOOL_SELECT, KIND_SELECT, &CCardDoc::OnToolSelect},
    {ID_TOOL_RECTANGLE, KIND_RECT, &CCardDoc::OnToolRectangle},
    {ID_TOOL_ELLIPSE, KIND_ELLIPSE, &CCardDoc::OnToolEllipse},
    {ID_TOOL_DIAMOND, KIND_DIAMOND, &CCardDoc::OnToolDiamond},
    {ID_TOOL_TRIANGLE, KIND_TRIANGLE, &CCardDoc::OnToolTriangle},
    {ID_TOOL_ROUNDRECT, KIND_ROUNDRECT, &CCardDoc::OnToolRoundRect},
    {ID_TOOL_LINE, KIND_LINE, &CCardDoc::OnToolLine},
    {ID_TOOL_FREEHAND_LINE, KIND_FREEHAND_LINE, &CCardDoc::OnToolFreehandLine},
    {ID_TOOL_FREEHAND_SHAPE, KIND_FREEHAND_SHAPE, &CCardDoc::OnToolFreehandShape},
    {ID_TOOL_TEXT, KIND_TEXT, &CCardDoc::OnToolText},
    {ID_TOOL_CALLOUT_LEFT, KIND_CALLOUT_LEFT, &CCardDoc::OnToolCalloutLeft},
    {ID_TOOL_CALLOUT_RIGHT, KIND_CALLOUT_RIGHT, &CCardDoc::OnToolCalloutRight},
    {ID_TOOL_HEART, KIND_HEART, &CCardDoc::OnToolHeart},
    {ID_TOOL_SMILEY, KIND_SMILEY, &CCardDoc::OnToolSmiley},
    {ID_TOOL_STAR, KIND_STAR, &CCardDoc::OnToolStar},
    {ID_TOOL_BURST, KIND_BURST, &CCardDoc::OnToolBurst},
    {ID_TOOL_MOON, KIND_MOON, &CCardDoc::OnToolMoon},
    {ID_TOOL_ARROW, KIND_ARROW, &CCardDoc::OnToolArrow},
    {ID_TOOL_SUN, KIND_SUN, &CCardDoc::OnToolSun},
};

} // namespace

void CCardDocCommands::Bind(CCardDoc& document, CCmdTarget& target)
{
    for (const Tool& tool : kTools) {
        // Each lambda copies its table row but holds the document by reference, so the document
        // must outlive the handlers registered on target.
        target.OnCommand(
            tool.id, [&document, tool] { (document.*tool.command)(); },
            [&document, tool](CCmdUI& ui) { ui.SetCheck(document.IsToolChecked(tool.kind) ? 1 : 0); });
    }
    CSpellingCommand::Bind(document, target);
}

ElementKind CCardDocCommands::ToolKind(int id)
{
    // The first row with the id wins: ID_TOOL_HEART gives KIND_HEART, while an id without a row,
    // such as a file command's, falls through to KIND_UNKNOWN.
    for (const Tool& tool : kTools) {
        if (tool.id == id) return tool.kind;
    }
    return KIND_UNKNOWN;
}
