#include "platform/Forms.h"

#include "platform/TestHarness.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>

namespace platform {

namespace {
struct Registry {
    std::vector<Form*> loaded;                                   // load order
    std::map<std::type_index, Form*> instances;                  // default instances
    std::map<Form*, std::unique_ptr<Form>> owned;                // instances we delete
    std::vector<std::unique_ptr<Form>> graveyard;                // unloaded, awaiting deletion
    bool flushScheduled = false;
};

// Never destroyed: a program ended by exit() from inside its event loop (Qt ends it so when the
// display goes away) still has its windows, and taking them apart among the other statics'
// destructors would use what is already gone. Whatever is left then goes with the process.
Registry& Reg()
{
    static Registry& r = *new Registry;
    return r;
}

int g_dispatchDepth = 0;

void ScheduleFlush();

void TryFlush()
{
    Registry& r = Reg();
    r.flushScheduled = false;
    if (r.graveyard.empty())
        return;
    if (g_dispatchDepth > 0) {
        ScheduleFlush();
        return;
    }
    FlushUnloadedForms();
}

void ScheduleFlush()
{
    Registry& r = Reg();
    if (r.flushScheduled || QCoreApplication::instance() == nullptr)
        return;
    r.flushScheduled = true;
    QTimer::singleShot(20, QCoreApplication::instance(), [] { TryFlush(); });
}
} // namespace

namespace detail {

DispatchScope::DispatchScope() { ++g_dispatchDepth; }
DispatchScope::~DispatchScope() { --g_dispatchDepth; }
int DispatchDepth() { return g_dispatchDepth; }

void HandlerFailed(const std::exception& error)
{
    const QString message = QStringLiteral("run-time error in a handler: %1").arg(QString::fromUtf8(error.what()));
    if (IsTestMode())
        testing::ReportFailure(message);
    else
        qWarning("%s", qPrintable(message));
}

Form* InstanceOf(std::type_index type)
{
    auto& m = Reg().instances;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

void AdoptInstance(std::type_index type, std::unique_ptr<Form> form)
{
    Registry& r = Reg();
    Form* raw = form.get();
    r.instances[type] = raw;
    r.owned[raw] = std::move(form);
}

void RegisterLoaded(Form* f)
{
    auto& v = Reg().loaded;
    if (std::find(v.begin(), v.end(), f) == v.end())
        v.push_back(f);
}

void ForgetForm(Form* f)
{
    Registry& r = Reg();
    r.loaded.erase(std::remove(r.loaded.begin(), r.loaded.end(), f), r.loaded.end());
    for (auto it = r.instances.begin(); it != r.instances.end();) {
        if (it->second == f)
            it = r.instances.erase(it);
        else
            ++it;
    }
    auto o = r.owned.find(f);
    if (o != r.owned.end()) {
        r.graveyard.push_back(std::move(o->second));
        r.owned.erase(o);
        ScheduleFlush();
    }
}

bool IsPendingDeletion(const Form* f)
{
    for (const auto& p : Reg().graveyard)
        if (p.get() == f)
            return true;
    return false;
}

void FormDestroyed(Form* f)
{
    Registry& r = Reg();
    r.loaded.erase(std::remove(r.loaded.begin(), r.loaded.end(), f), r.loaded.end());
    for (auto it = r.instances.begin(); it != r.instances.end();) {
        if (it->second == f)
            it = r.instances.erase(it);
        else
            ++it;
    }
}

} // namespace detail

bool IsFormLoaded(const QString& name)
{
    return FindForm(name) != nullptr;
}

Form* FindForm(const QString& name)
{
    for (Form* f : Reg().loaded)
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

std::vector<Form*> LoadedForms()
{
    return Reg().loaded;
}

bool UnloadAllForms()
{
    bool all = true;
    // Newest first, as closing a program unloads the windows it opened last first.
    std::vector<Form*> forms = Reg().loaded;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        auto& now = Reg().loaded;
        if (std::find(now.begin(), now.end(), *it) == now.end())
            continue;  // an unload handler unloaded it already
        if (!(*it)->Unload())
            all = false;
    }
    return all;
}

void DiscardAllForms()
{
    Registry& r = Reg();
    std::vector<Form*> forms = r.loaded;
    for (Form* f : forms)
        detail::ForgetForm(f);
    // Owned instances built but never loaded.
    std::vector<Form*> rest;
    for (auto& [f, p] : r.owned)
        rest.push_back(f);
    for (Form* f : rest)
        detail::ForgetForm(f);
    r.instances.clear();
    FlushUnloadedForms();
    // The program ends here: what it saved must be on disk.
    FlushSettings();
}

void AbandonAllForms()
{
    Registry& r = Reg();
    for (Form* f : r.loaded)
        if (QWidget* w = f->Window())
            w->hide();
    r.loaded.clear();
    r.instances.clear();
    for (auto& [f, p] : r.owned)
        (void)p.release();
    r.owned.clear();
    for (auto& p : r.graveyard)
        (void)p.release();
    r.graveyard.clear();
    FlushSettings();
}

void FlushUnloadedForms()
{
    Registry& r = Reg();
    // Deleting a window can unload others; repeat until nothing is left.
    while (!r.graveyard.empty()) {
        std::vector<std::unique_ptr<Form>> doomed;
        doomed.swap(r.graveyard);
        doomed.clear();
    }
}

} // namespace platform
