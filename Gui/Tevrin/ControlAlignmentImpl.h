#pragma once

#include <Gui/Tevrin/TevrinExport.h>

#include <vector>

class QWidget;

/// Keeps a settings widget's labels, so that the owner of several widgets can give them one width.
class TEVRIN_EXPORT ControlAlignmentImpl
{
public:
    virtual ~ControlAlignmentImpl() = default;

    void RegisterLabel(QWidget* label);
    /// The present width of the widest label; 0 without labels.
    int GetMaxLabelWidth() const;
    /// Gives every label this minimum width.
    void SetLabelWidth(int width);

private:
    std::vector<QWidget*> m_labels;
};
