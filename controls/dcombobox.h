#pragma once
// Combo box of the forms; the wheel never changes its selection.
#include <QComboBox>

class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
