#pragma once

// Help > About: shows the splash form as the About box, without its timer and with the
// check box that switches the start-up splash on or off.
void mnuAbout_Click();
