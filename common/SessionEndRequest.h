#pragma once

// The desktop session ending or checkpointed, as a program sees it while it commits its data.
// Behind an interface, so that a program's steps run the same for the desktop's session manager
// and for a test.
class SessionEndRequest {
  public:
    virtual ~SessionEndRequest() = default;
    // Asks for the turn to ask the user something; true when the user may be asked now.
    virtual bool allowsInteraction() = 0;
    // Hands the turn back once the user has answered.
    virtual void release() = 0;
    // Stops the session from ending; only while the user may be asked.
    virtual void cancel() = 0;
};
