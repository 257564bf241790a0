#pragma once

#include <ZelnorHostExport.h>

#include <QColor>
#include <QPushButton>

namespace Zelnor::Gui {

/// A button that shows a colour as its icon and lets the user choose another.
class ZELNOR_HOST_EXPORT RColorPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget* parent = nullptr);

    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);

private:
    void OpenColorDialog();

    QColor m_color;
};

} // namespace Zelnor::Gui
