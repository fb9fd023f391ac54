/*
 * Builds the window's parts and connects them in one long sequence, in which later steps use the
 * pointers that earlier ones stored in the form and the context. Run makes the sheets and panels,
 * registers the port and instrument kinds, creates the edit panel and file handling, and places
 * the sample before undo, title, shortcuts and sharing follow. SecondInit runs once from the event
 * loop after Run. RememberBetweenRuns is a separate step that needs the FileHandling Run creates.
 */
#include "startup.h"

#include "app_context.h"
#include "elements/built_in_pictures.h"
#include "elements/edit_panel.h"
#include "instruments/charts/chart_export_menu.h"
#include "instruments/displays/analog_display.h"
#include "instruments/displays/analog_gauge.h"
#include "instruments/instrument_kinds.h"
#include "keyboard_shortcuts.h"
#include "main_form.h"
#include "mqtt/mqtt_port_file_set.h"
#include "port_file_sets.h"
#include "properties/property_editor.h"
#include "properties/property_form.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/sheet_select.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/mqtt_password_dialog.h"
#include "ui/project/file_handling.h"
#include "ui/project/recent_projects_menu.h"
#include "ui/project/undo_history.h"
#include "ui/project/window_title.h"
#include "ui/share/web_sharing.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/icons.h"
#include "window_memory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace gaugix {

namespace {
// Captions in Run must list this many entries; five tabs of 100 make 500 in all.
constexpr int kTabCount = 5;
constexpr int kTabWidth = 100;
// The charts' save dialog and messages are this window's replaceable ones.
void passChartDialogsOn(TMainForm& form) {
    // The functions are stored outside the window and may be called after it is gone; the QPointer
    // is null then, and the save dialog answers with an empty name.
    ChartExportMenu::Dialogs& charts = ChartExportMenu::Hooks();
    charts.SaveFileName = [window = QPointer<TMainForm>(&form)](QWidget* parent,
                                                                const ChartSaveDialog& dialog) {
        if (!window || window->FileHandling == nullptr)
            return QString();
        // The setup is the one file handling uses for saving, with three fields replaced, so
        // anything else it holds is kept. The hook is looked up at each call, which lets a later
        // replacement take effect.
        FileDialogSetup setup = window->FileHandling->SaveDialog();
        setup.Title = dialog.Title;
        setup.Filter = dialog.Filter;
        setup.DefaultSuffix = dialog.DefaultSuffix;
        const auto& ask = window->FileHandling->Hooks().SaveFileName;
        return ask ? ask(parent, setup) : QString();
    };
    charts.Message = [window = QPointer<TMainForm>(&form)](QWidget* parent, const QString& text) {
        if (window && window->FileHandling != nullptr && window->FileHandling->Hooks().Message)
            window->FileHandling->Hooks().Message(parent, text);
    };
}

} // namespace

void StartUp::Run(TMainForm& form, AppContext& context, DialogHooks hooks) {
    // The run sheet with its canvas.
    form.RunSheet = new TRunSheet(form.Panel1);
    form.PlaceSheet(form.RunSheet);
    form.RunSheet->show();
    // Instruments are created through context.Element, so its canvas must be set before
    // createSampleDashboard runs.
    context.Element.Canvas = form.RunSheet->Canvas();

    form.SheetSelect = new TSheetSelect(form, context);

    // The tab bar; tab 0 is marked active without any page switch yet.
    auto* tabBar = new TTabBar(&form, kTabCount);
    form.PlaceTabBar(tabBar);
    tabBar->Captions = {QCoreApplication::translate("gaugix::StartUp", "Ausführen"),
                        QCoreApplication::translate("gaugix::StartUp", "Bearbeiten"),
                        QCoreApplication::translate("gaugix::StartUp", "Konsole"),
                        QCoreApplication::translate("gaugix::StartUp", "Terminal"),
                        QCoreApplication::translate("gaugix::StartUp", "Schnittstelle")};
    tabBar->Widths.assign(kTabCount, kTabWidth);
    tabBar->ActiveIndex = 0;
    tabBar->SetColor(0xC0C0C0);
    tabBar->LayoutTabs();
    TSheetSelect* sheetSelect = form.SheetSelect;
    tabBar->OnSelect = [sheetSelect](TTabBar& bar) { sheetSelect->TabSelected(bar); };
    tabBar->show();

    // The property panel starts closed.
    form.PropertyForm = new TPropertyForm(form.PanelProperties);
    form.PropertyForm->PlaceInto(form.PanelProperties);
    TPropertyEditor::SetFileLoad(&context.FileLoad);
    TPropertyEditor::HidePanel();

    form.ChannelTable = new TChannelTable(form.PanelChannelArea, form.ChannelScroll, context);

    form.InterfaceSheet = new TInterfaceSheet(form.Panel1, context);
    form.PlaceSheet(form.InterfaceSheet);
    form.InterfaceSheet->hide();
    form.InterfaceSheet->Init();

    form.TerminalSheet = new TTerminalSheet(form.Panel1, context.Term);
    form.PlaceSheet(form.TerminalSheet);
    form.TerminalSheet->hide();
    context.Term.Clear();
    form.TerminalSheet->Clear();

    form.ConsoleSheet = new TConsoleSheet(form.Panel1, context.Cons);
    form.PlaceSheet(form.ConsoleSheet);
    form.ConsoleSheet->hide();
    context.Cons.Clear();
    form.ConsoleSheet->Refresh();

    // Serial read errors as a message box; a burst arriving while one is up adds none.
    context.PortEnv.ShowReadError = [target = &form, showing = std::make_shared<bool>(false)](
                                        const std::string& text) {
        // showing stays true until Message returns, so an error that arrives from within it is
        // dropped. It is a shared_ptr because the flag must outlive Run and be the same one in
        // each copy of the function. Errors are also dropped while FileHandling does not exist
        // yet.
        if (*showing || target->FileHandling == nullptr || !target->FileHandling->Hooks().Message)
            return;
        *showing = true;
        target->FileHandling->Hooks().Message(target, QString::fromStdString(text));
        *showing = false;
    };

    // Port kinds first: a project lists its ports before its instruments.
    RegisterComPortFileSet(context.FileLoad, context.Ports, context.PortEnv);
    RegisterUdpPortFileSet(context.FileLoad, context.Ports, context.PortEnv);
    RegisterTcpPortFileSet(context.FileLoad, context.Ports, context.PortEnv);
    RegisterMqttPortFileSet(context.FileLoad, context.Ports, context.PortEnv);
    InstallMqttPasswordDialog(&form);
    form.InterfaceSheet->AddSerialPort();
    form.InterfaceSheet->HideSettings();

    InitInstrumentListings();
    RegisterInstrumentFileSets(context.FileLoad, context.Element);

    form.EditPanel = new TEditPanel(form.RunSheet->Canvas(), context.Elements, &context.Clipboard);
    // The panel must be stored in both places before the next steps: wireEditPanel reads it from
    // the form, and the sample's instruments are created with the context's element.
    context.Element.EditPanel = form.EditPanel;
    wireEditPanel(form);
    form.ChannelTable->SetEditPanel(form.EditPanel);

    // hooks is moved from here, so later steps must reach the dialogs through
    // FileHandling->Hooks().
    form.FileHandling = new TFileHandling(form, context, std::move(hooks));
    passChartDialogsOn(form);

    // The glyph is square, the button's width less 4: a button 28 wide gets a glyph of 24. The
    // icon size is set as well, or Qt would draw the icon at the button's default size.
    const int glyphSize = form.Tools->BitBtnRecvSimu->width() - 4;
    form.Tools->BitBtnRecvSimu->setIcon(
        ScaledGlyph(BuiltInPicture(QStringLiteral("eingang")), glyphSize));
    form.Tools->BitBtnRecvSimu->setIconSize(QSize(glyphSize, glyphSize));
    form.Tools->BitBtnSendSimu->setIcon(
        ScaledGlyph(BuiltInPicture(QStringLiteral("ausgang4")), glyphSize));
    form.Tools->BitBtnSendSimu->setIconSize(QSize(glyphSize, glyphSize));

    createSampleDashboard(context);

    // Tabs count from 0, so this is "Bearbeiten". It comes after OnSelect is set and the edit
    // panel exists.
    tabBar->SetActive(1);
    form.EditPanel->RefreshAllOverlays();
    form.RunSheet->Canvas()->update();

    // Undo starts from the sample dashboard; the desktop shortcuts come last.
    form.Undo = new UndoHistory(form, context);
    form.Undo->WatchGestures();
    form.Title = new WindowTitle(form, context.FileLoad, form.Undo->Stack());
    form.Shortcuts = new KeyboardShortcuts(form);
    form.Sharing = new WebSharing(form, context);

    TMainForm* target = &form;
    // A delay of 0 runs SecondInit when control is back in the event loop; with the form as
    // context object it is dropped if the form is destroyed first.
    QTimer::singleShot(0, &form, [target] { SecondInit(*target); });
}

void StartUp::SecondInit(TMainForm& form) {
    if (form.EditPanel != nullptr)
        form.EditPanel->RefreshAllOverlays();
    if (form.RunSheet != nullptr)
        form.RunSheet->Canvas()->update();
}

void StartUp::RememberBetweenRuns(TMainForm& form) {
    new WindowMemory(form);
    // Run must have been called before, as FileHandling is used here without a check.
    form.FileHandling->SetRemembersProjects(true);
    form.RecentMenu = new RecentProjectsMenu(form.IconButton2, *form.FileHandling);
}

void StartUp::wireEditPanel(TMainForm& form) {
    TEditPanel* panel = form.EditPanel;
    TRunSheet* sheet = form.RunSheet;
    TMainForm* target = &form;
    // Each connection names a receiver object, so Qt ends it when that object is destroyed and the
    // form or sheet pointer it captured is not used afterwards.
    QObject::connect(panel, &TEditPanel::elementClicked, &form,
                     [](TGXElement* element) { TPropertyEditor::ShowElement(element); });
    QObject::connect(panel, &TEditPanel::propertyPanelCloseRequested, &form,
                     [] { TPropertyEditor::HidePanel(); });
    QObject::connect(panel, &TEditPanel::channelTableCloseRequested, &form,
                     [target] { target->CloseChannelTable(); });
    QObject::connect(panel, &TEditPanel::revealRequested, sheet,
                     [sheet](const QRect& bounds) { sheet->Reveal(bounds); });
    sheet->KeyPreview = [panel](QKeyEvent* event) { return panel->FormKeyDown(event); };
}

void StartUp::createSampleDashboard(AppContext& context) {
    ElementContext& element = context.Element;
    // A width or height of 0 keeps the size the instrument was created with, and a null source
    // leaves the source as it is. The numeric display uses the first, the switch bar the second.
    auto place = [](TGXElement* item, int left, int top, int width, int height,
                    const char* source) {
        item->SetLeftChecked(left);
        item->SetTopChecked(top);
        if (width > 0)
            item->SetWidthChecked(width);
        if (height > 0)
            item->SetHeightChecked(height);
        if (source != nullptr)
            item->SetSource(source);
        item->show();
    };
    // The sample's order is the stacking order: the push button at the bottom.
    if (TGXElement* button = CreateInstrument(kPushButton, element))
        place(button, 50, 110, 100, 80, "#13");
    // The cast is null both when there is no instrument and when it is of another class, so one
    // test covers both before the analog display's own settings are made.
    if (auto* analog = dynamic_cast<TGXAnalogDisp*>(CreateInstrument(kAnalogDisplay, element))) {
        place(analog, 50, 50, 100, 40, "#5");
        analog->Gauge()->SetGaugeValue(30.0);
        analog->SetSpacing(3);
        analog->SetSubspacing(2);
        analog->SetThickness(3.0);
    }
    if (TGXElement* numeric = CreateInstrument(kNumericDisplay, element))
        place(numeric, 50, 0, 0, 0, "#5");
    if (TGXElement* label = CreateInstrument(kRemoteLabel, element))
        place(label, 200, 50, 200, 40, "#7");
    // Right-aligned with the label below it: 270 + 130 and 200 + 200 both end at 400, and 5 + 40
    // ends at 45, above the label's top of 50.
    if (TGXElement* send = CreateInstrument(kStringSend, element))
        place(send, 270, 5, 130, 40, "#9");
    if (TGXElement* switches = CreateInstrument(kSwitchBar, element))
        place(switches, 50, 250, 200, 40, nullptr);
}

} // namespace gaugix
