/*
 * Paints item view rows by handing QItemDelegate::paint an adjusted copy of the view's style
 * option, which is const here.
 */
#include "itemdelegate.h"

ItemDelegate::ItemDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem row(option);
    if (row.state & QStyle::State_HasFocus)
        row.state &= ~QStyle::State_HasFocus;
    // QPalette::All sets the active, inactive and disabled groups alike.
    row.palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(0, 0, 0, 90)));
    row.palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(0, 0, 0)));
    QItemDelegate::paint(painter, row, index);
}
