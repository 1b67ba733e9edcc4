#pragma once

#include "properties/PropertyTexts.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <array>
#include <vector>

class CPropertyPage;
class QLineEdit;

// One row of a page's table of numeric edits: the bounds and replacement
// texts of its change handler (run on every change of the edit's text) and
// of its validate handler (run when the edit loses the focus), and the shape
// of both.
struct NumericFieldRule {
    enum class Shape {
        // Reads the trimmed text; a lone sign or an empty text waits for more.
        Plain,
        // A width or height: the text is read as it stands, and a change
        // below the lower bound applies nothing (the element keeps its size
        // until the edit is left); leaving always range-checks.
        Size,
        // An angle: on leaving, a text that was not a number and whose value
        // lies beyond a full turn either way, or is 0, ends as its remainder
        // of 360 (with its sign).
        Angle,
    };
    Shape shape = Shape::Plain;
    int changeLower = 0;
    int changeUpper = 0;
    // What a value below or above the change bounds is replaced with; a null
    // changeBelow stops the handler instead.
    const char* changeBelow = nullptr;
    const char* changeAbove = nullptr;
    int validateLower = 0;
    int validateUpper = 0;
    const char* validateBelow = nullptr;
    const char* validateAbove = nullptr;
    // The line page's rule that the four edges may not all be equal.
    bool endpointRule = false;

    // The rows the pages use.
    static NumericFieldRule LineEdge();
    static NumericFieldRule LineWidth();
    static NumericFieldRule Coordinate();
    static NumericFieldRule Size();
    static NumericFieldRule Angle();
};

// The numeric edits of one page, each handled by its table row: the change
// handler corrects a value out of range and applies the page; the validate
// handler cuts a text that is not a number down to the allowed characters,
// range-checks it and writes it back. A text written into an edit counts as
// a change of it, so its change handler runs at once, nested in the write,
// and applies what was written. Nothing runs while the page's notifications
// are blocked.
class CNumericFields : public QObject {
public:
    explicit CNumericFields(CPropertyPage& page);
    ~CNumericFields() override;

    void Add(QLineEdit* edit, const NumericFieldRule& rule);
    // The place edits x, y (coordinates), width, height (sizes) and angle.
    void AddPlace(const std::array<QLineEdit*, 5>& edits);

    // The two handlers of an edit of the table.
    void OnChange(QLineEdit* edit);
    void OnValidate(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* edit;
        NumericFieldRule rule;
    };
    const Field* Find(const QObject* edit) const;
    void Change(const Field& field);
    void Validate(const Field& field);
    // Writes text into the edit; the change handler runs on it even when the
    // edit held that text already.
    void Write(const Field& field, const QString& text);
    // The endpoint rule after a change or validation to value.
    void CheckEndpoints(const Field& field, int value);

    CPropertyPage& m_page;
    std::vector<Field> m_fields;
};
