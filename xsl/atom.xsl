<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  atom.xsl - reads feeds whose root element is "feed" in the Atom 1.0
  namespace (http://www.w3.org/2005/Atom) or the Atom 0.3 namespace
  (http://purl.org/atom/ns#). A "feed" in any other namespace, or in none,
  gives no result at all, so the reader says the document holds no channels.

  Writes the normalised news document the reader parses:

    <rdf:RDF>                       root, in the RDF syntax namespace
      <channel>                     the feed, RSS 0.90 namespace, unprefixed
        <title/>                    feed title
        <link/>                     first link with rel="alternate" or no rel
        <description/>              subtitle (1.0) or tagline (0.3)
        <lastBuildDate/>            updated (1.0) or modified (0.3)
        <item> <title/> <link/> <description/>   one per entry
          <hl:guid/>                the entry's id, when it has words
          <hl:date/>                updated (modified), else published (issued)
          <hl:enclosure url="" type="" length=""/> ...  links rel="enclosure"
        </item> ...
      </channel>
    </rdf:RDF>

  Channel fields are written only when the feed gives them words, as the
  other sheets do. An entry's description is its content when that has
  words or markup, else its summary.

  Descriptions are HTML held as text, so Atom's text constructs are turned
  into HTML by their type: "text" (or none) is escaped, "html" is taken as it
  is, "xhtml" is the inner markup of its div written out as HTML text. Atom 0.3
  says the same with MIME types and mode="escaped".

  Links are resolved against the nearest xml:base when it is an absolute
  address: an address with a scheme stays, "//host..." takes the base's
  scheme, "/path" its scheme and host, "?..." and "#..." replace the base's
  query or fragment, anything else goes after the base's last "/". Dot
  segments are kept as written.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns:hl="urn:x-headliner:day-file"
    xmlns="http://my.netscape.com/rdf/simple/0.9/">

  <!-- The reader takes the result tree as it is; nobody reads it as text. -->
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <xsl:variable name="ns" select="namespace-uri(/*)"/>

  <xsl:variable name="schemeChars"
      select="'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.'"/>
  <xsl:variable name="letters" select="'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

  <xsl:template match="/">
    <xsl:if test="local-name(*) = 'feed'
                  and ($ns = 'http://www.w3.org/2005/Atom' or $ns = 'http://purl.org/atom/ns#')">
      <rdf:RDF>
        <xsl:apply-templates select="*" mode="feed"/>
      </rdf:RDF>
    </xsl:if>
  </xsl:template>

  <xsl:template match="*" mode="feed">
    <xsl:variable name="title" select="*[local-name() = 'title' and namespace-uri() = $ns][1]"/>
    <xsl:variable name="link">
      <xsl:call-template name="alternateLink"/>
    </xsl:variable>
    <xsl:variable name="subtitle"
        select="*[(local-name() = 'subtitle' or local-name() = 'tagline') and namespace-uri() = $ns][1]"/>
    <xsl:variable name="updated"
        select="*[(local-name() = 'updated' or local-name() = 'modified') and namespace-uri() = $ns]
                 [normalize-space()][1]"/>
    <channel>
      <xsl:if test="normalize-space($title)">
        <title><xsl:value-of select="normalize-space($title)"/></title>
      </xsl:if>
      <xsl:if test="$link != ''">
        <link><xsl:value-of select="$link"/></link>
      </xsl:if>
      <xsl:if test="normalize-space($subtitle)">
        <description><xsl:apply-templates select="$subtitle" mode="html"/></description>
      </xsl:if>
      <xsl:if test="$updated">
        <lastBuildDate><xsl:value-of select="normalize-space($updated)"/></lastBuildDate>
      </xsl:if>
      <xsl:apply-templates select="*[local-name() = 'entry' and namespace-uri() = $ns]" mode="entry"/>
    </channel>
  </xsl:template>

  <xsl:template match="*" mode="entry">
    <xsl:variable name="content" select="*[local-name() = 'content' and namespace-uri() = $ns][1]"/>
    <item>
      <title>
        <xsl:value-of select="normalize-space(*[local-name() = 'title' and namespace-uri() = $ns])"/>
      </title>
      <link><xsl:call-template name="alternateLink"/></link>
      <description>
        <xsl:choose>
          <xsl:when test="normalize-space($content) or $content/*">
            <xsl:apply-templates select="$content" mode="html"/>
          </xsl:when>
          <xsl:otherwise>
            <xsl:apply-templates select="*[local-name() = 'summary' and namespace-uri() = $ns][1]" mode="html"/>
          </xsl:otherwise>
        </xsl:choose>
      </description>
      <xsl:variable name="id" select="normalize-space(*[local-name() = 'id' and namespace-uri() = $ns][1])"/>
      <xsl:if test="$id != ''">
        <hl:guid><xsl:value-of select="$id"/></hl:guid>
      </xsl:if>
      <xsl:call-template name="entryDate"/>
      <xsl:for-each select="*[local-name() = 'link' and namespace-uri() = $ns][@rel = 'enclosure'][normalize-space(@href)]">
        <hl:enclosure type="{normalize-space(@type)}" length="{normalize-space(@length)}">
          <xsl:attribute name="url">
            <xsl:call-template name="resolved">
              <xsl:with-param name="href" select="normalize-space(@href)"/>
              <xsl:with-param name="base" select="normalize-space(ancestor-or-self::*[@xml:base][1]/@xml:base)"/>
            </xsl:call-template>
          </xsl:attribute>
        </hl:enclosure>
      </xsl:for-each>
    </item>
  </xsl:template>

  <!-- When the entry last changed, else when it first appeared. -->
  <xsl:template name="entryDate">
    <xsl:variable name="updated"
        select="*[(local-name() = 'updated' or local-name() = 'modified') and namespace-uri() = $ns]
                 [normalize-space()][1]"/>
    <xsl:variable name="published"
        select="*[(local-name() = 'published' or local-name() = 'issued') and namespace-uri() = $ns]
                 [normalize-space()][1]"/>
    <xsl:choose>
      <xsl:when test="$updated"><hl:date><xsl:value-of select="normalize-space($updated)"/></hl:date></xsl:when>
      <xsl:when test="$published"><hl:date><xsl:value-of select="normalize-space($published)"/></hl:date></xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- The href of the first link of the context element that is the
       alternate one, resolved against the nearest xml:base. -->
  <xsl:template name="alternateLink">
    <xsl:variable name="alternate"
        select="*[local-name() = 'link' and namespace-uri() = $ns][not(@rel) or @rel = 'alternate'][1]"/>
    <xsl:if test="$alternate">
      <xsl:call-template name="resolved">
        <xsl:with-param name="href" select="normalize-space($alternate/@href)"/>
        <xsl:with-param name="base" select="normalize-space($alternate/ancestor-or-self::*[@xml:base][1]/@xml:base)"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- A text construct as HTML held as text. -->
  <xsl:template match="*" mode="html">
    <xsl:choose>
      <xsl:when test="@type = 'xhtml' or @type = 'application/xhtml+xml'">
        <xsl:choose>
          <xsl:when test="local-name(*[1]) = 'div'">
            <xsl:apply-templates select="*[1]/* | *[1]/text()" mode="markup"/>
          </xsl:when>
          <xsl:otherwise>
            <xsl:apply-templates select="* | text()" mode="markup"/>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:when test="@type = 'html' or @type = 'text/html' or @mode = 'escaped'">
        <xsl:value-of select="."/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="escaped">
          <xsl:with-param name="text" select="string(.)"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- HTML's void elements, the only ones a page may close in their tag. -->
  <xsl:variable name="voidElements"
      select="' area base br col embed hr img input link meta param source track wbr '"/>

  <!-- Markup written out as text: names without their prefixes, a void
       element without children closed at once, any other given its end tag
       (a page would read "<span/>" as a span left open). -->
  <xsl:template match="*" mode="markup">
    <xsl:text>&lt;</xsl:text>
    <xsl:value-of select="local-name()"/>
    <xsl:for-each select="@*">
      <xsl:text> </xsl:text>
      <xsl:value-of select="local-name()"/>
      <xsl:text>="</xsl:text>
      <xsl:call-template name="escaped">
        <xsl:with-param name="text" select="string(.)"/>
      </xsl:call-template>
      <xsl:text>"</xsl:text>
    </xsl:for-each>
    <xsl:choose>
      <xsl:when test="* or text() or not(contains($voidElements, concat(' ', local-name(), ' ')))">
        <xsl:text>&gt;</xsl:text>
        <xsl:apply-templates select="* | text()" mode="markup"/>
        <xsl:text>&lt;/</xsl:text>
        <xsl:value-of select="local-name()"/>
        <xsl:text>&gt;</xsl:text>
      </xsl:when>
      <xsl:otherwise>
        <xsl:text>/&gt;</xsl:text>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="text()" mode="markup">
    <xsl:call-template name="escaped">
      <xsl:with-param name="text" select="string(.)"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The text with &, <, > and " written as references. The text is halved
       until a piece holds none of them or is one of them, so that the
       recursion stays shallow (a text of many ampersands would otherwise
       exceed the processor's depth) and the work is n log n at worst. -->
  <xsl:template name="escaped">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="not(contains($text, '&amp;') or contains($text, '&lt;')
                          or contains($text, '&gt;') or contains($text, '&quot;'))">
        <xsl:value-of select="$text"/>
      </xsl:when>
      <xsl:when test="$text = '&amp;'">&amp;amp;</xsl:when>
      <xsl:when test="$text = '&lt;'">&amp;lt;</xsl:when>
      <xsl:when test="$text = '&gt;'">&amp;gt;</xsl:when>
      <xsl:when test="$text = '&quot;'">&amp;quot;</xsl:when>
      <xsl:otherwise>
        <xsl:variable name="half" select="floor(string-length($text) div 2)"/>
        <xsl:call-template name="escaped">
          <xsl:with-param name="text" select="substring($text, 1, $half)"/>
        </xsl:call-template>
        <xsl:call-template name="escaped">
          <xsl:with-param name="text" select="substring($text, $half + 1)"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An address with a scheme: letters, digits, "+", "-" or "." before the
       first ":", beginning with a letter. -->
  <xsl:template name="isAbsolute">
    <xsl:param name="address"/>
    <xsl:variable name="scheme" select="substring-before($address, ':')"/>
    <xsl:if test="$scheme != '' and translate($scheme, $schemeChars, '') = ''
                  and translate(substring($scheme, 1, 1), $letters, '') = ''">yes</xsl:if>
  </xsl:template>

  <xsl:template name="resolved">
    <xsl:param name="href"/>
    <xsl:param name="base"/>
    <xsl:variable name="hrefAbsolute">
      <xsl:call-template name="isAbsolute"><xsl:with-param name="address" select="$href"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="baseAbsolute">
      <xsl:call-template name="isAbsolute"><xsl:with-param name="address" select="$base"/></xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$href = '' or $hrefAbsolute = 'yes' or $baseAbsolute != 'yes'">
        <xsl:value-of select="$href"/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="resolvedAgainst">
          <xsl:with-param name="href" select="$href"/>
          <xsl:with-param name="scheme" select="substring-before($base, ':')"/>
          <xsl:with-param name="rest" select="substring-after($base, ':')"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A relative href against an absolute base, split as scheme ":" rest. -->
  <xsl:template name="resolvedAgainst">
    <xsl:param name="href"/>
    <xsl:param name="scheme"/>
    <xsl:param name="rest"/>
    <!-- "//host" when the base names one; then its path, query, fragment. -->
    <xsl:variable name="hostLength">
      <xsl:choose>
        <xsl:when test="starts-with($rest, '//')">
          <xsl:variable name="cut" select="translate(substring($rest, 3), '?#', '//')"/>
          <xsl:choose>
            <xsl:when test="contains($cut, '/')">
              <xsl:value-of select="2 + string-length(substring-before($cut, '/'))"/>
            </xsl:when>
            <xsl:otherwise><xsl:value-of select="string-length($rest)"/></xsl:otherwise>
          </xsl:choose>
        </xsl:when>
        <xsl:otherwise>0</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="host" select="substring($rest, 1, $hostLength)"/>
    <xsl:variable name="afterHost" select="substring($rest, $hostLength + 1)"/>
    <xsl:variable name="queryCut" select="translate($afterHost, '?', '#')"/>
    <xsl:variable name="path">
      <xsl:choose>
        <xsl:when test="contains($queryCut, '#')">
          <xsl:value-of select="substring($afterHost, 1, string-length(substring-before($queryCut, '#')))"/>
        </xsl:when>
        <xsl:otherwise><xsl:value-of select="$afterHost"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="starts-with($href, '//')">
        <xsl:value-of select="concat($scheme, ':', $href)"/>
      </xsl:when>
      <xsl:when test="starts-with($href, '/')">
        <xsl:value-of select="concat($scheme, ':', $host, $href)"/>
      </xsl:when>
      <xsl:when test="starts-with($href, '?')">
        <xsl:value-of select="concat($scheme, ':', $host, $path, $href)"/>
      </xsl:when>
      <xsl:when test="starts-with($href, '#')">
        <xsl:choose>
          <xsl:when test="contains($afterHost, '#')">
            <xsl:value-of select="concat($scheme, ':', $host, substring-before($afterHost, '#'), $href)"/>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="concat($scheme, ':', $host, $afterHost, $href)"/></xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:otherwise>
        <xsl:variable name="directory">
          <xsl:call-template name="upToLastSlash"><xsl:with-param name="text" select="$path"/></xsl:call-template>
        </xsl:variable>
        <xsl:value-of select="concat($scheme, ':', $host)"/>
        <xsl:if test="$directory = '' and $host != ''">/</xsl:if>
        <xsl:value-of select="concat($directory, $href)"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The text up to and including its last "/", or nothing; halved as
       "escaped" is, for the same reasons. -->
  <xsl:template name="upToLastSlash">
    <xsl:param name="text"/>
    <xsl:if test="contains($text, '/')">
      <xsl:variable name="half" select="floor(string-length($text) div 2)"/>
      <xsl:variable name="right" select="substring($text, $half + 1)"/>
      <xsl:choose>
        <xsl:when test="$text = '/'">/</xsl:when>
        <xsl:when test="contains($right, '/')">
          <xsl:value-of select="substring($text, 1, $half)"/>
          <xsl:call-template name="upToLastSlash"><xsl:with-param name="text" select="$right"/></xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="upToLastSlash">
            <xsl:with-param name="text" select="substring($text, 1, $half)"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

</xsl:stylesheet>
