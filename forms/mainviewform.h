#pragma once
// Form of the home page: the EQ chart with its Reset button above one row:
// the input strip, the centre block (title bar over the area that stacks the
// detail pages), the output strip and the main meter. Every object is
// reachable through the member of its object name.
#include "containerform.h"

class Ui_MainView
{
public:
    CONTAINER_FORM_MEMBERS

    // centre block
    QWidget *widget_ChView = nullptr;
    QVBoxLayout *verticalLayout_9 = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QVBoxLayout *verticalLayout_13 = nullptr;
    QFrame *line_9 = nullptr;
    QFrame *line_10 = nullptr;
    QFrame *line_11 = nullptr;
    QPushButton *pushButton_home = nullptr;
    QLabel *label_title = nullptr;
    QVBoxLayout *verticalLayout_25 = nullptr;
    QFrame *line_12 = nullptr;
    QFrame *line_13 = nullptr;
    QFrame *line_14 = nullptr;
    QWidget *widget_control = nullptr;

    void setupUi(QWidget *MainView);
    void retranslateUi(QWidget *MainView);

private:
    QWidget *buildCentre(QWidget *MainView);
};

namespace Ui {
class MainView : public Ui_MainView
{
};
} // namespace Ui
