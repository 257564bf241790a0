/*
 * Measures the registered labels and imposes one minimum width on them; the plain pointers are
 * never dropped, so each label must outlive later calls.
 */
#include "ControlAlignmentImpl.h"

#include <QWidget>

#include <algorithm>

void ControlAlignmentImpl::RegisterLabel(QWidget* label)
{
    m_labels.push_back(label);
}

int ControlAlignmentImpl::GetMaxLabelWidth() const
{
    int width = 0;
    for (const QWidget* label : m_labels)
        width = std::max(width, label->width());
    return width;
}

void ControlAlignmentImpl::SetLabelWidth(int width)
{
    for (QWidget* label : m_labels)
        label->setMinimumWidth(width);
}
