#include "app/AboutCommand.h"

#include "app/Forms.h"
#include "app/basTarvik.h"
#include "app/frmSplash.h"
#include "platform/Timer.h"

#include <QCheckBox>

void mnuAbout_Click()
{
    basTarvik.AboutMode = -1;
    frmSplash& about = SplashForm();
    about.Timer1->setEnabled(false);
    // Any value but 0 means the splash is shown at start-up; a hand-edited file or a lost
    // key (read as -1) must not leave the box in a state it cannot show.
    about.chkShowSplash->setChecked(basTarvik.ShowSplash != 0);
    about.chkShowSplash->show();
    about.Show();
    basTarvik.AboutMode = 0;
}
