// Static message maps. Every class that handles messages keeps one table of
// entries and a link to its base class's table; dispatch walks from the most
// derived table to the root and takes the first entry that matches, so a
// derived class's entry wins and anything no table names goes to the default
// processing.
#pragma once

#include "platform/vocabulary/win_types.h"

class CCmdTarget;

// Calls the handler on the object the message was sent to.
using MessageHandler = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT message;
    UINT code;               // WM_COMMAND only: the notification code
    UINT id;                 // WM_COMMAND only: the command or control id
    MessageHandler handler;  // nullptr ends the table
};

struct MessageMap {
    const MessageMap* (*base)();  // nullptr at the root
    const MessageMapEntry* entries;
};

// The entry for this message (and, for WM_COMMAND, this code and id) in the
// chain of tables starting at map, or nullptr.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

// The root of every chain of tables: it handles nothing itself.
class CCmdTarget {
  public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Routes a command through this object's tables; true when one handled it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

  protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                     \
  protected:                                      \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override;

// The handlers are small captureless lambdas; being written inside a member
// function of the class, they may call its protected handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const MessageMap* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const MessageMap* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, nullptr }                                                       \
    }                                                                          \
    ;                                                                          \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

#define ON_COMMAND(id, memberFxn)                                                              \
    {WM_COMMAND, 0, static_cast<UINT>(id), [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass&>(target).memberFxn();                                          \
         return 0;                                                                             \
     }},

#define ON_BN_CLICKED(id, memberFxn)                     \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id),      \
     [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass&>(target).memberFxn();    \
         return 0;                                       \
     }},

#define ON_WM_SYSCOMMAND()                                                                  \
    {WM_SYSCOMMAND, 0, 0, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT { \
         static_cast<ThisClass&>(target).OnSysCommand(static_cast<UINT>(wParam), lParam);   \
         return 0;                                                                          \
     }},

#define ON_WM_PAINT()                                                    \
    {WM_PAINT, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass&>(target).OnPaint();                      \
         return 0;                                                       \
     }},

#define ON_WM_QUERYDRAGICON()                                                                 \
    {WM_QUERYDRAGICON, 0, 0, [](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {              \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass&>(target).OnQueryDragIcon()); \
     }},
