// The loaded windows of the program, by name, and each window class's single instance.
//
//   auto& f = platform::FormInstance<Form5>();   // builds and loads Form5 on first use
//   f.Show();
//   platform::IsFormLoaded("form5");             // true (names compare case-insensitively)
//   f.Unload();                                  // gone; the next FormInstance<Form5>() builds anew
#pragma once

#include "platform/Form.h"

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

// True when a window of that name is loaded (case-insensitive).
bool IsFormLoaded(const QString& name);

// The loaded window of that name, or nullptr.
Form* FindForm(const QString& name);

// Every loaded window, in load order.
std::vector<Form*> LoadedForms();

// Unloads every loaded window (their unload handlers run and may cancel); returns true when
// all of them are gone.
bool UnloadAllForms();

// Drops every window at once without running any handler (ending the program, test teardown).
void DiscardAllForms();

// Ending the program: as DiscardAllForms, but the windows are only hidden and left to the end
// of the process instead of being taken apart one by one. Nothing may use a window afterwards.
void AbandonAllForms();

// Deletes the windows unloaded so far that are still waiting for deletion (tests).
void FlushUnloadedForms();

namespace detail {
Form* InstanceOf(std::type_index type);
void AdoptInstance(std::type_index type, std::unique_ptr<Form> form);
} // namespace detail

// The single instance of window class T: built (constructor, then Form_Load) when it is not
// loaded, else the loaded one.
template <class T>
T& FormInstance()
{
    if (Form* f = detail::InstanceOf(std::type_index(typeid(T))))
        return static_cast<T&>(*f);
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    detail::AdoptInstance(std::type_index(typeid(T)), std::move(owned));
    raw->Load();
    return *raw;
}

// True when T's single instance is loaded (does not build it).
template <class T>
bool IsInstanceLoaded()
{
    return detail::InstanceOf(std::type_index(typeid(T))) != nullptr;
}

// The loaded instance of T, or nullptr (does not build it).
template <class T>
T* LoadedInstance()
{
    return static_cast<T*>(detail::InstanceOf(std::type_index(typeid(T))));
}

// Registry internals used by Form.
namespace detail {
void RegisterLoaded(Form* f);
void ForgetForm(Form* f);  // unloaded: out of the registry, deleted later when owned
void FormDestroyed(Form* f);  // the window object is going away
bool IsPendingDeletion(const Form* f);
} // namespace detail

} // namespace platform
