#pragma once
// Form of the scene memory dialog: 100 memory buttons in 20 rows of five in
// a scroll area, and the file button below.
class QDialog;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

class Ui_Load_Save
{
public:
    enum { SceneCount = 100, RowCount = 20, RowLength = 5 };

    QVBoxLayout *verticalLayout_2;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_3;
    QWidget *rows[RowCount];                 // widget_4, widget_3, widget_2, widget, widget_5 .. widget_20
    QHBoxLayout *rowLayouts[RowCount];       // horizontalLayout_4 .. horizontalLayout_21
    QPushButton *modeButtons[SceneCount];    // Mode1 .. Mode100
    QWidget *widget_21;
    QVBoxLayout *verticalLayout;
    QPushButton *Mode_PC;

    void setupUi(QDialog *Load_Save);
    void retranslateUi(QDialog *Load_Save);
};
