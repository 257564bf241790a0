#pragma once

#include <ZelnorHostExport.h>

#include <QMessageBox>

namespace Zelnor::App {

/// The host's modal message box. Its text is plain, and given no button it shows OK.
class ZELNOR_HOST_EXPORT AlertBox : public QMessageBox
{
    Q_OBJECT

public:
    enum class Level { Warning, Information, Question };

    AlertBox(Level level, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
             Qt::WindowFlags flags);

    /// Returns the standard button that closed the box.
    int Exec();
    static int Exec(Level level, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
                    Qt::WindowFlags flags);
};

} // namespace Zelnor::App
