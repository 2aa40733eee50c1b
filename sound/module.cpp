#include "sound/output.h"
#include "sound/waveplayer.h"

#include <QObject>

// The root object of the sound module, loaded by SoundPlayer on the first
// sound.
class WaveModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    SoundOutput *createOutput(QObject *parent) override { return new WavePlayer(parent); }
};

#include "module.moc"
