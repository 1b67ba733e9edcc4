/*
 * Registers the runtime classes of the elements by hand, so that an archive can turn a stored
 * class name back into an object. It has to run before the first card or clipboard data with
 * elements is read.
 */
#include "elements/ElementClasses.h"

#include "elements/ArrowElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/CardElement.h"
#include "elements/DiamondElement.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/LineElement.h"
#include "elements/MoonElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"

void RegisterElementClasses()
{
    // A new element class that archives should read needs its entry here as well as its row in the
    // kind table; neither list is built from the other. The picture and background classes have
    // rows there but are not registered by this function.
    for (const CRuntimeClass* cls : {
             RUNTIME_CLASS(CCardElement),        RUNTIME_CLASS(CLineElement),
             RUNTIME_CLASS(CRectElement),        RUNTIME_CLASS(CEllipseElement),
             RUNTIME_CLASS(CDiamondElement),     RUNTIME_CLASS(CRoundRectElement),
             RUNTIME_CLASS(CTriangleElement),    RUNTIME_CLASS(CFreehandLineElement),
             RUNTIME_CLASS(CTextElement),        RUNTIME_CLASS(CFreehandShapeElement),
             RUNTIME_CLASS(CCalloutLeftElement), RUNTIME_CLASS(CCalloutRightElement),
             RUNTIME_CLASS(CHeartElement),       RUNTIME_CLASS(CSmileyElement),
             RUNTIME_CLASS(CStarElement),        RUNTIME_CLASS(CBurstElement),
             RUNTIME_CLASS(CMoonElement),        RUNTIME_CLASS(CArrowElement),
             RUNTIME_CLASS(CSunElement),
         })
        CRuntimeClass::Register(cls);
}
