#pragma once

#include <functional>
#include <unordered_map>

class CCmdUI;

// Something commands can reach: a view, a document, a frame or the
// application. Each keeps a map from command ids to a handler and an
// optional update handler, filled in its constructor:
//
//     OnCommand(ID_ZOOM_IN, [this] { OnZoomIn(); }, [this](CCmdUI& ui) { OnUpdateZoomIn(ui); });
class CCmdTarget {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    CCmdTarget() = default;
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Binds id to handler (and update, which sets enable, check and text;
    // without one the command is enabled while this target is reached).
    void OnCommand(int id, Handler handler, UpdateHandler update = {});
    // An update handler alone: it decides the state, but the command runs
    // on a later target of the route.
    void OnUpdateCommand(int id, UpdateHandler update);

    // Runs id's handler; false when this target has none.
    virtual bool OnCmdMsg(int id);
    // Runs id's update handler, or enables a command this target handles;
    // false when this target says nothing about id.
    virtual bool OnUpdateCmdUI(CCmdUI& ui);
    bool HandlesCommand(int id) const;

private:
    struct Entry {
        Handler handler;
        UpdateHandler update;
    };
    std::unordered_map<int, Entry> m_commands;
};
