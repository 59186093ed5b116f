// A stand-in for one function this executable imports from a system DLL, for as long as
// the object lives. The program's code is linked into the test executable, so its calls
// go through the same import and reach the stand-in, which calls the original on.
#pragma once

#include <windows.h>

#include <cstring>

class ImportStandIn {
  public:
    ImportStandIn(const wchar_t* module, const char* function, ULONG_PTR standIn) {
        HMODULE system = GetModuleHandleW(module);
        m_original =
            system != nullptr ? reinterpret_cast<ULONG_PTR>(GetProcAddress(system, function)) : 0;
        if (m_original == 0) {
            return;
        }
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        auto* descriptor =
            reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
        for (; imports.VirtualAddress != 0 && descriptor->Name != 0; ++descriptor) {
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
            for (; slot->u1.Function != 0; ++slot) {
                if (slot->u1.Function == m_original) {
                    m_slot = &slot->u1.Function;
                }
            }
        }
        if (m_slot != nullptr) {
            Write(standIn);
        }
    }
    ~ImportStandIn() {
        if (m_slot != nullptr) {
            Write(m_original);
        }
    }
    ImportStandIn(const ImportStandIn&) = delete;
    ImportStandIn& operator=(const ImportStandIn&) = delete;

    // False when the executable does not import the function.
    bool Active() const { return m_slot != nullptr; }
    ULONG_PTR Original() const { return m_original; }

  private:
    void Write(ULONG_PTR value) {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &protection);
        std::memcpy(m_slot, &value, sizeof value);
        VirtualProtect(m_slot, sizeof *m_slot, protection, &protection);
    }

    ULONG_PTR m_original = 0;
    decltype(IMAGE_THUNK_DATA{}.u1.Function) * m_slot = nullptr;
};
