#pragma once
// Q spin box of the EQ bands: ignores the wheel, reports every step as a
// finished edit and remembers whether the last key was Return or Enter.
#include <QDoubleSpinBox>

class DDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DDoubleSpinBox(QWidget *parent = nullptr);

    bool isEnterPressed() const;
    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool enterPressed;
};
