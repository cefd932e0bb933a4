#pragma once

/// What one print preview leaves to the next of the same run.
struct TEtatApercu {
    double Zoom = 1;
    bool PremierApercu = true; ///< the first one fits the page's width
};
