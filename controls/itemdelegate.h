#pragma once
// Rows of the combo popups: no focus frame, translucent black highlight,
// black text.
#include <QItemDelegate>

class ItemDelegate : public QItemDelegate
{
public:
    explicit ItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
