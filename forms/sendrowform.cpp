/*
 * Creates the widgets of one send row, nests a horizontal layout for the texts in a vertical one
 * above the slider, and hands the widget pointers back to the caller.
 */
#include "sendrowform.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "dslider.h"

namespace SendRowForm {

ChannelSections::SendRow addRow(QWidget *parent, QBoxLayout *column, const Names &names, int levelMaxWidth)
{
    ChannelSections::SendRow row;
    row.title = new QLabel(parent);
    row.title->setObjectName(names.caption);
    row.title->setMinimumSize(80, 0);
    row.title->setMaximumSize(80, 20);
    row.value = new QLabel(parent);
    row.value->setObjectName(names.level);
    row.value->setMinimumSize(20, 20);
    row.value->setMaximumSize(levelMaxWidth, 20);
    auto *head = new QHBoxLayout();
    head->addWidget(row.title);
    head->addWidget(row.value);
    // Without a point name no button is created, and the head line holds just the two labels.
    if (!names.point.isEmpty()) {
        row.prePost = new QToolButton(parent);
        row.prePost->setObjectName(names.point);
        row.prePost->setFixedSize(50, 20);
        head->addWidget(row.prePost);
    }
    auto *slider = new DSlider(parent);
    slider->setObjectName(names.slider);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 250);
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setFixedSize(210, 20);
    row.slider = slider;
    auto *box = new QVBoxLayout();
    box->setSpacing(2);
    box->addLayout(head);
    box->addWidget(slider);
    // Both layouts are created without a parent; addLayout makes each a child of the enclosing
    // one.
    column->addLayout(box);
    return row;
}

} // namespace SendRowForm
