#pragma once
// Popup list of the combo boxes, with its own styled vertical scroll bar.
#include <QListView>

class DListView : public QListView
{
    Q_OBJECT
public:
    explicit DListView(QWidget *parent = nullptr);
};
