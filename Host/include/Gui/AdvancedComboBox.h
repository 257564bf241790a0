#pragma once

#include <ZelnorHostExport.h>

#include <QComboBox>

namespace Zelnor::Gui {

/// The host's combo box. Its users rely on the first added item becoming current, so it must not be
/// given a placeholder text.
class ZELNOR_HOST_EXPORT AdvancedComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

} // namespace Zelnor::Gui
